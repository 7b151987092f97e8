/*
 * Carries out category operations as jobs on the database, with the tree checks made inside the
 * same job as the write they guard. Edits of a single record go through modifyActive, which loads
 * the active row, lets a Change alter or reject it, and stores the result. Trashing and moving
 * contents write categories and links in one job of their own. The Sync helpers take an open
 * connection, so they can be called from within a running job, while the coroutines queue a job
 * and wait for it. A rule that fails throws out of the job and reaches the caller through
 * co_await.
 */
#include "features/categories/application/category_service.h"

#include "core/database/record_table.h"
#include "core/errors/domain_exception.h"
#include "core/utils/outside_values.h"
#include "features/categories/data/category_repository_sqlite.h"
#include "features/categories/data/category_rows.h"
#include "features/links/data/link_repository_sqlite.h"
#include "features/links/data/link_rows.h"

#include <QSet>

namespace {

// The category with this id when it exists and is active; NotFound otherwise.
Category activeCategory(SqliteConnection &c, const QString &id)
{
    // The lookup also returns trashed rows, so existence alone is not enough and isActive must be
    // checked as well.
    std::optional<Category> found = CategoryRepositorySqlite::findByIdSync(c, id);
    if (!found || !found->isActive())
        throw NotFoundException::category(id);
    return *found;
}

// Counts only the links filed directly under this category. deletionImpact adds up a subtree by
// calling it once for each id.
qint64 activeLinkCount(SqliteConnection &c, const QString &categoryId)
{
    auto &st = c.prepare("SELECT COUNT(id) FROM links WHERE category_id = ?1 AND deleted_at IS NULL");
    st.bind(1, categoryId);
    return st.step() ? st.int64(0) : 0;
}

// The category itself first, then its descendants, each once.
QStringList subtreeIds(SqliteConnection &c, const QString &id)
{
    QStringList ids{id};
    // On a parent cycle the walk can report the starting id too. With A under B and B under A, it
    // returns B, A for A; skipping A here gives A, B, so nothing is counted or trashed twice.
    for (const QString &d : CategoryService::descendantIdsSync(c, id)) {
        if (d != id)
            ids.append(d);
    }
    return ids;
}

} // namespace

// The load step throws NotFound for a missing or trashed category before change runs. An exception
// from change leaves before the upsert, which is how move rejects a bad parent and setPinned skips
// a needless write.
QCoro::Task<Category> CategoryService::modifyActive(QString id, Change change)
{
    std::function<Category(SqliteConnection &)> load = [id](SqliteConnection &c) { return activeCategory(c, id); };
    co_return co_await RecordTable::readCheckWrite<Category>(m_db, tables(DbTable::Categories), std::move(load),
                                                             std::move(change), &CategoryRows::upsert);
}

CategoryService::CategoryService(AppDatabase &db, CategoryRepository &categories, LinkRepository &links, Clock clock,
                                 IdGenerator newId, ChangeCallback changed)
    : m_db(db), m_categories(categories), m_links(links), m_clock(std::move(clock)), m_newId(std::move(newId)),
      m_changed(std::move(changed))
{
}

// Walks with an explicit stack, so a deep tree does not deepen the call stack. A category's
// children are all appended when it is popped, and the last child is expanded first: if A has B
// and C, B has D and C has E, and the query returns B before C, the result is B, C, E, D.
QStringList CategoryService::descendantIdsSync(SqliteConnection &c, const QString &id)
{
    QStringList result;
    QSet<QString> seen;
    QStringList stack{id};
    while (!stack.isEmpty()) {
        const QString current = stack.takeLast();
        const CategoryList children = CategoryRepositorySqlite::childrenOfSync(c, current, false);
        for (const Category &child : children) {
            // The check ends the walk on a cycle, because a category is stacked at most once after
            // the start. The starting id is not marked beforehand, so it is reported if a cycle
            // leads back to it.
            if (seen.contains(child.id))
                continue;
            seen.insert(child.id);
            result.append(child.id);
            stack.append(child.id);
        }
    }
    return result;
}

std::optional<Category> CategoryService::nearestLivingAncestorSync(SqliteConnection &c, const QString &startId,
                                                                   const std::optional<QString> &avoid)
{
    QSet<QString> met;
    if (avoid)
        met.insert(*avoid);
    std::optional<QString> nextId = startId;
    while (nextId) {
        // Meeting a category again means the parents form a cycle: no result.
        if (met.contains(*nextId))
            return std::nullopt;
        met.insert(*nextId);
        const std::optional<Category> current = CategoryRepositorySqlite::findByIdSync(c, *nextId);
        if (!current)
            return std::nullopt;
        if (current->isActive())
            return current;
        // Reached only for a trashed category. At the top level parentId is empty, which ends the
        // loop without a result.
        nextId = current->parentId;
    }
    return std::nullopt;
}

// Returns the record built here rather than one read back after the write. A blank name is refused
// before any id is generated or job queued.
QCoro::Task<Category> CategoryService::create(QString name, std::optional<QString> parentId,
                                              std::optional<QString> iconKey, std::optional<QString> colorHex)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        throw ValidationException::emptyCategoryName();
    // The clock is read before the job is queued, so the timestamps tell when the operation was
    // asked for, not when the worker reached it.
    const Instant now = m_clock();
    Category category;
    category.id = m_newId();
    category.parentId = parentId;
    category.name = trimmed;
    category.iconKey = iconKey;
    category.colorHex = colorHex;
    category.createdAt = now;
    category.updatedAt = now;
    auto job = [category](SqliteConnection &c) {
        if (category.parentId) {
            // The parent is checked in the job that inserts the child, so no other job can trash
            // it between the check and the insert.
            const std::optional<Category> parent = CategoryRepositorySqlite::findByIdSync(c, *category.parentId);
            if (!parent || !parent->isActive())
                throw NotFoundException::parentCategory();
        }
        CategoryRows::upsert(c, category);
    };
    co_await m_db.write(tables(DbTable::Categories), std::move(job));
    // Runs only after the write has succeeded, since a failed write throws at the co_await above.
    // The callback is optional, and calling an empty std::function would throw.
    if (m_changed)
        m_changed();
    co_return category;
}

// Replaces all three details at once: an empty iconKey or colorHex clears the stored value instead
// of keeping it.
QCoro::Task<Category> CategoryService::updateDetails(QString id, QString name, std::optional<QString> iconKey,
                                                     std::optional<QString> colorHex)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        throw ValidationException::emptyCategoryName();
    const Instant now = m_clock();
    Change change = [trimmed, iconKey, colorHex, now](SqliteConnection &, Category &updated) {
        updated.name = trimmed;
        updated.iconKey = iconKey;
        updated.colorHex = colorHex;
        updated.updatedAt = now;
    };
    co_return co_await modifyActive(id, std::move(change));
}

QCoro::Task<Category> CategoryService::move(QString id, std::optional<QString> parentId)
{
    const Instant now = m_clock();
    Change change = [id, parentId, now](SqliteConnection &c, Category &moved) {
        // An empty parentId moves the category to the top level, where no cycle can arise, so the
        // checks are skipped.
        if (parentId) {
            if (*parentId == id)
                throw CategoryCycleException::moveIntoItself();
            // Called for its exception alone; the returned category is not needed.
            activeCategory(c, *parentId);
            // With C under B and B under A, moving A under C would close a loop. The descendants
            // of A are B and C, so that move is refused.
            if (descendantIdsSync(c, id).contains(*parentId))
                throw CategoryCycleException::moveIntoDescendant();
        }
        moved.parentId = parentId;
        moved.updatedAt = now;
    };
    co_return co_await modifyActive(id, std::move(change));
}

QCoro::Task<Category> CategoryService::setPinned(QString id, bool pinned)
{
    const Instant now = m_clock();
    // Asking for the state a category already has writes nothing: the job
    // leaves by this exception, its empty transaction is rolled back and no
    // observer runs again. Deciding inside the write job (not after an
    // earlier read) keeps overlapping pin and unpin requests in order.
    struct Unchanged {
        Category category;
    };
    Change change = [pinned, now](SqliteConnection &, Category &category) {
        if (category.isPinned() == pinned)
            throw Unchanged{category};
        // Pinning an already pinned category has left above, so pinnedAt keeps the time of the
        // first pin until it is unpinned.
        category.pinnedAt = pinned ? std::optional<Instant>(now) : std::nullopt;
        category.updatedAt = now;
    };
    // The co_await rethrows here what the job threw. Only Unchanged is turned into a normal
    // result; NotFound and database errors pass on to the caller.
    try {
        co_return co_await modifyActive(id, std::move(change));
    } catch (const Unchanged &unchanged) {
        co_return unchanged.category;
    }
}

QCoro::Task<Category> CategoryService::registerOpen(QString id)
{
    const Instant now = m_clock();
    Change change = [now](SqliteConnection &, Category &category) {
        // Opening changes the usage fields only. updatedAt is left alone, so an open does not
        // count as an edit.
        category.openCount = nextOpenCount(category.openCount);
        category.lastOpenedAt = now;
    };
    co_return co_await modifyActive(id, std::move(change));
}

QCoro::Task<QStringList> CategoryService::descendantIds(QString id)
{
    auto job = [id](SqliteConnection &c) { return descendantIdsSync(c, id); };
    co_return co_await m_db.read(std::move(job));
}

QCoro::Task<DeletionImpact> CategoryService::deletionImpact(QString id)
{
    auto job = [id](SqliteConnection &c) {
        DeletionImpact impact;
        // The sub-category count leaves out the category itself, while the link count below
        // includes its own links. A category with 2 links and one child holding 3 gives 1
        // sub-category and 5 links.
        impact.subcategoryCount = descendantIdsSync(c, id).size();
        for (const QString &categoryId : subtreeIds(c, id))
            impact.linkCount += activeLinkCount(c, categoryId);
        return impact;
    };
    co_return co_await m_db.read(std::move(job));
}

QCoro::Task<> CategoryService::deleteToTrash(QString id)
{
    // One instant for the whole subtree, so the trash later purges it as one.
    const Instant now = m_clock();
    auto job = [id, now](SqliteConnection &c) {
        // The id list is complete before the first row is written. A missing category raises no
        // error here, and one already trashed keeps its earlier deletedAt.
        for (const QString &categoryId : subtreeIds(c, id)) {
            std::optional<Category> category = CategoryRepositorySqlite::findByIdSync(c, categoryId);
            if (category && category->isActive()) {
                category->deletedAt = now;
                category->updatedAt = now;
                CategoryRows::upsert(c, *category);
            }
            // Links trashed earlier are not active and keep their own time.
            for (Link link : LinkRepositorySqlite::inCategorySync(c, categoryId)) {
                link.deletedAt = now;
                link.updatedAt = now;
                LinkRows::upsert(c, link);
            }
        }
    };
    // Both tables are named because the job changes rows in both, and live queries are registered
    // by table.
    co_await m_db.write(DbTable::Categories | DbTable::Links, std::move(job));
}

QCoro::Task<> CategoryService::moveContentsThenDelete(QString id, QString targetId)
{
    if (targetId == id)
        throw CategoryCycleException::contentsIntoDeletedCategory();
    const Instant now = m_clock();
    // All in one transaction: a failure at any step (the category itself
    // gone meanwhile included) leaves the children and links where they were.
    auto job = [id, targetId, now](SqliteConnection &c) {
        activeCategory(c, targetId);
        // If the target were a direct child of id, the loop below would make it its own parent.
        if (descendantIdsSync(c, id).contains(targetId))
            throw CategoryCycleException::contentsIntoDescendant();
        // Only direct children get a new parent. Deeper levels follow along, since their own
        // parent links still hold.
        for (Category child : CategoryRepositorySqlite::childrenOfSync(c, id, false)) {
            child.parentId = targetId;
            child.updatedAt = now;
            CategoryRows::upsert(c, child);
        }
        for (Link link : LinkRepositorySqlite::inCategorySync(c, id)) {
            link.categoryId = targetId;
            link.updatedAt = now;
            LinkRows::upsert(c, link);
        }
        Category category = activeCategory(c, id);
        category.deletedAt = now;
        category.updatedAt = now;
        CategoryRows::upsert(c, category);
    };
    co_await m_db.write(DbTable::Categories | DbTable::Links, std::move(job));
}

// Writes this one row only: sub-categories and links trashed along with it stay in the trash.
QCoro::Task<Category> CategoryService::restore(QString id)
{
    const Instant now = m_clock();
    auto job = [id, now](SqliteConnection &c) {
        std::optional<Category> found = CategoryRepositorySqlite::findByIdSync(c, id);
        if (!found)
            throw NotFoundException::category(id);
        Category category = *found;
        if (category.parentId) {
            const std::optional<Category> parent = CategoryRepositorySqlite::findByIdSync(c, *category.parentId);
            // An active parent is kept and a missing one sends the category to the top level. For
            // a trashed parent the climb looks further up: with X under trashed P under active G,
            // X comes back under G, or at the top level when no active ancestor is found.
            if (!parent) {
                category.parentId = std::nullopt;
            } else if (!parent->isActive()) {
                const std::optional<Category> living = nearestLivingAncestorSync(c, parent->id, id);
                category.parentId = living ? std::optional<QString>(living->id) : std::nullopt;
            }
        }
        category.deletedAt = std::nullopt;
        category.updatedAt = now;
        CategoryRows::upsert(c, category);
        return category;
    };
    co_return co_await m_db.write(tables(DbTable::Categories), std::move(job));
}
