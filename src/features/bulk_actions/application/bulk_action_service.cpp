/*
 * Runs bulk moves, favourite changes, trashing and undo as jobs handed to the database, one job
 * per call. The moves, the favourite change and link trashing first plan the changed rows while
 * nothing is written yet, then write them; category trashing uses set-wide UPDATEs instead. Moves
 * return each record's former place, and deletions return the ids they trashed. Those records are
 * the input of undoMove and undoDelete, which read the current rows again and so work on the
 * library as it stands then. The helpers at the top run on the job's own connection, so their
 * answers belong to the same state the job changes.
 */
#include "features/bulk_actions/application/bulk_action_service.h"

#include <sqlite3.h>

#include "core/errors/domain_exception.h"
#include "core/utils/clock.h"
#include "features/categories/data/category_repository_sqlite.h"
#include "features/categories/data/category_rows.h"
#include "features/links/data/link_repository_sqlite.h"
#include "features/links/data/link_rows.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

namespace {

// Returns trashed rows as well as live ones. undoDelete needs that to find what it restores, and
// isBelow needs it to follow a parent chain through trashed categories.
std::optional<Category> findCategory(SqliteConnection &c, const QString &id)
{
    auto &st = c.prepare(std::string("SELECT ") + CategoryRows::columns + " FROM categories WHERE id = ?1");
    st.bind(1, id);
    std::optional<Category> found;
    if (st.step())
        found = CategoryRows::read(st);
    // The row is copied into `found` before the reset, as the statement's columns can no longer be
    // read afterwards. A statement left in the middle of its rows would also keep its read open in
    // SQLite.
    st.reset();
    return found;
}

std::optional<Category> findLiveCategory(SqliteConnection &c, const QString &id)
{
    auto found = findCategory(c, id);
    if (!found || !found->isActive())
        return std::nullopt;
    return found;
}

// The given ids followed by every live category below any of them, each once.
QStringList subtreeOf(SqliteConnection &c, const QStringList &ids)
{
    QStringList out;
    QSet<QString> seen;
    for (const QString &id : ids) {
        if (!seen.contains(id)) {
            seen.insert(id);
            out.push_back(id);
        }
    }
    // `out` is both the result and the work queue, so children appended here get their own turn
    // later. The loop uses an index because push_back may reallocate the list. Given A and B,
    // where A holds B and C, and B holds D: A adds only C, since B is already seen, then B adds D,
    // giving A, B, C, D. `seen` also ends the walk if parents form a loop.
    for (qsizetype i = 0; i < out.size(); ++i) {
        const CategoryList children = CategoryRepositorySqlite::childrenOfSync(c, out.at(i), false);
        for (const Category &child : children) {
            if (!seen.contains(child.id)) {
                seen.insert(child.id);
                out.push_back(child.id);
            }
        }
    }
    return out;
}

// True when `candidate` lies below `ancestorId` (following the parents as
// they are now; a damaged chain that loops ends the walk).
bool isBelow(SqliteConnection &c, const QString &candidate, const QString &ancestorId)
{
    QSet<QString> visited;
    std::optional<QString> current = candidate;
    while (current && !visited.contains(*current)) {
        // The test comes before the first step upwards, so a category counts as below itself.
        if (*current == ancestorId)
            return true;
        visited.insert(*current);
        const auto row = findCategory(c, *current);
        if (!row)
            return false;
        current = row->parentId;
    }
    return false;
}

qint64 liveLinkCount(SqliteConnection &c, const QString &categoryId)
{
    auto &st = c.prepare("SELECT COUNT(id) FROM links WHERE category_id = ?1 AND deleted_at IS NULL");
    st.bind(1, categoryId);
    // COUNT without GROUP BY yields exactly one row, 0 for a category without live links.
    const qint64 n = st.step() ? st.int64(0) : 0;
    st.reset();
    return n;
}

CategoryCycleException moveIntoOwnSubtree()
{
    // Translations are looked up by this context and this exact source text, so changing either
    // one loses the existing translations.
    return CategoryCycleException(
        QCoreApplication::translate("DomainException", "Cannot move categories into themselves or their own descendants."));
}

} // namespace

// The arguments are taken by value because a coroutine may outlive the caller's variables, and the
// job captures its own copies of them.
QCoro::Task<BulkMove> BulkActionService::moveLinks(QStringList ids, QString targetCategoryId)
{
    const Instant now = systemUtcNow();
    auto job = [ids, targetCategoryId, now](SqliteConnection &c) {
        if (!findLiveCategory(c, targetCategoryId))
            throw NotFoundException::targetCategory();
        BulkMove record;
        LinkList planned;
        for (const QString &id : ids) {
            // As no row is written during planning, an id listed twice would still show its old
            // category the second time. The check against the record is what stops it from being
            // planned again.
            const auto link = LinkRows::find(c, id);
            if (!link || !link->isActive() || link->categoryId == targetCategoryId || record.links.contains(id))
                continue;
            record.links.insert(id, link->categoryId);
            planned.push_back(link->withCategoryId(targetCategoryId).withUpdatedAt(now));
        }
        for (const Link &l : planned)
            LinkRows::upsert(c, l);
        return record;
    };
    co_return co_await m_db.write(tables(DbTable::Links), std::move(job));
}

QCoro::Task<BulkMove> BulkActionService::moveCategories(QStringList ids, std::optional<QString> targetCategoryId)
{
    const Instant now = systemUtcNow();
    auto job = [ids, targetCategoryId, now](SqliteConnection &c) {
        if (targetCategoryId) {
            if (!findLiveCategory(c, *targetCategoryId))
                throw NotFoundException::targetCategory();
            // The subtree includes the selected ids themselves, so this one test covers both
            // moving a category into itself and moving it into a descendant.
            if (subtreeOf(c, ids).contains(*targetCategoryId))
                throw moveIntoOwnSubtree();
        }
        BulkMove record;
        CategoryList planned;
        for (const QString &id : ids) {
            const auto category = findLiveCategory(c, id);
            // Both sides are optional, and two empty ones compare equal, so a category already at
            // the top level is skipped when the target is none. When a category and its child are
            // both selected, both are moved and end up side by side under the target.
            if (!category || category->parentId == targetCategoryId || record.categories.contains(id))
                continue;
            record.categories.insert(id, category->parentId);
            planned.push_back(category->withParentId(targetCategoryId).withUpdatedAt(now));
        }
        for (const Category &cat : planned)
            CategoryRows::upsert(c, cat);
        return record;
    };
    co_return co_await m_db.write(tables(DbTable::Categories), std::move(job));
}

QCoro::Task<int> BulkActionService::setLinksFavorite(QStringList ids, bool favorite)
{
    const Instant now = systemUtcNow();
    auto job = [ids, favorite, now](SqliteConnection &c) {
        QSet<QString> done;
        LinkList planned;
        for (const QString &id : ids) {
            const auto link = LinkRows::find(c, id);
            if (!link || !link->isActive() || link->isFavorite == favorite || done.contains(id))
                continue;
            done.insert(id);
            planned.push_back(link->withIsFavorite(favorite).withUpdatedAt(now));
        }
        for (const Link &l : planned)
            LinkRows::upsert(c, l);
        // Counts only real changes: links that already had the wanted value and repeated ids are
        // not in `planned`.
        return static_cast<int>(planned.size());
    };
    co_return co_await m_db.write(tables(DbTable::Links), std::move(job));
}

QCoro::Task<BulkDeletion> BulkActionService::deleteLinksToTrash(QStringList ids)
{
    const Instant now = systemUtcNow();
    auto job = [ids, now](SqliteConnection &c) {
        BulkDeletion record;
        LinkList planned;
        for (const QString &id : ids) {
            const auto link = LinkRows::find(c, id);
            // A link already in the trash keeps its earlier deletion time and stays out of the
            // record, so undoing this deletion won't restore it.
            if (!link || !link->isActive() || record.linkIds.contains(id))
                continue;
            record.linkIds.insert(id);
            planned.push_back(link->withDeletedAt(now).withUpdatedAt(now));
        }
        for (const Link &l : planned)
            LinkRows::upsert(c, l);
        return record;
    };
    co_return co_await m_db.write(tables(DbTable::Links), std::move(job));
}

QCoro::Task<BulkDeletion> BulkActionService::deleteCategoriesToTrash(QStringList ids)
{
    const Instant now = systemUtcNow();
    auto job = [ids, now](SqliteConnection &c) {
        BulkDeletion record;
        // Only the two columns change, so the subtree is trashed by two
        // UPDATEs, one for its categories and one for all their links,
        // rather than read whole and written back row by row (a subtree may
        // hold tens of thousands of links). One statement for all the links
        // also keeps SQLite from journalling, statement by statement, the
        // index pages the statements before it had changed.
        const QByteArray subtree = QJsonDocument(QJsonArray::fromStringList(subtreeOf(c, ids))).toJson(QJsonDocument::Compact);
        // The ids must be read before the UPDATEs below, which set deleted_at and so make the same
        // condition match nothing. The list also drops given ids that are missing or already
        // trashed, as subtreeOf returns those unchecked.
        QStringList live;
        {
            auto &st = c.prepare("SELECT id FROM categories WHERE deleted_at IS NULL "
                                 "AND id IN (SELECT value FROM json_each(?1))");
            st.bind(1, QString::fromUtf8(subtree));
            while (st.step())
                live.append(st.text(0));
            st.reset();
        }
        if (live.isEmpty())
            return record;
        record.categoryIds = QSet<QString>(live.cbegin(), live.cend());
        // Gone or trashed categories keep their links as they are.
        const QString liveJson =
            QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(live)).toJson(QJsonDocument::Compact));
        {
            // Uses the same condition as the links UPDATE below, so the record names exactly the
            // links that statement trashes. Links trashed earlier are left out, and undo leaves
            // them in the trash.
            auto &st = c.prepare("SELECT id FROM links WHERE deleted_at IS NULL "
                                 "AND category_id IN (SELECT value FROM json_each(?1))");
            st.bind(1, liveJson);
            while (st.step())
                record.linkIds.insert(st.text(0));
            st.reset();
        }
        auto &categories = c.prepare("UPDATE categories SET deleted_at = ?2, updated_at = ?2 "
                                     "WHERE deleted_at IS NULL AND id IN (SELECT value FROM json_each(?1))");
        categories.bind(1, liveJson).bind(2, now);
        categories.exec();
        auto &links = c.prepare("UPDATE links SET deleted_at = ?2, updated_at = ?2 "
                                "WHERE deleted_at IS NULL AND category_id IN (SELECT value FROM json_each(?1))");
        links.bind(1, liveJson).bind(2, now);
        links.exec();
        return record;
    };
    co_return co_await m_db.write(DbTable::Categories | DbTable::Links, std::move(job));
}

QCoro::Task<BulkDeletionImpact> BulkActionService::deletionImpact(QStringList ids)
{
    auto job = [ids](SqliteConnection &c) {
        const QStringList subtree = subtreeOf(c, ids);
        const QSet<QString> selected(ids.begin(), ids.end());
        BulkDeletionImpact impact;
        // Subtracts the distinct selected ids, since subtreeOf returns each id once too. Selecting
        // A, A and B, where A holds B and C, gives a subtree of 3 and a set of 2, so 1 further
        // subcategory.
        impact.subcategories = static_cast<int>(subtree.size() - selected.size());
        qint64 links = 0;
        for (const QString &id : subtree)
            links += liveLinkCount(c, id);
        impact.links = static_cast<int>(links);
        return impact;
    };
    co_return co_await m_db.read(std::move(job));
}

QCoro::Task<> BulkActionService::undoMove(BulkMove record)
{
    if (record.isEmpty())
        co_return;
    const Instant now = systemUtcNow();
    auto job = [record, now](SqliteConnection &c) {
        // Categories are written one by one, so each cycle check sees the
        // parents the earlier ones were given back.
        for (auto it = record.categories.cbegin(); it != record.categories.cend(); ++it) {
            const auto category = findLiveCategory(c, it.key());
            if (!category)
                continue;
            const std::optional<QString> &formerParent = it.value();
            // Suppose X was moved from P to the top level and P was then moved into X. Putting X
            // back under P would close a loop, so X stays where it is. A former place at the top
            // level needs no check.
            if (formerParent && isBelow(c, *formerParent, category->id))
                continue;
            CategoryRows::upsert(c, category->withParentId(formerParent).withUpdatedAt(now));
        }
        for (auto it = record.links.cbegin(); it != record.links.cend(); ++it) {
            const auto link = LinkRows::find(c, it.key());
            if (!link || !link->isActive())
                continue;
            LinkRows::upsert(c, link->withCategoryId(it.value()).withUpdatedAt(now));
        }
    };
    co_await m_db.write(DbTable::Categories | DbTable::Links, std::move(job));
}

QCoro::Task<> BulkActionService::undoDelete(BulkDeletion record)
{
    if (record.isEmpty())
        co_return;
    const Instant now = systemUtcNow();
    auto job = [record, now](SqliteConnection &c) {
        for (const QString &id : record.categoryIds) {
            // Looks among trashed rows too, since the recorded categories are normally in the
            // trash. One deleted for good in the meantime is not found and is not created anew.
            const auto category = findCategory(c, id);
            if (category)
                CategoryRows::upsert(c, category->withDeletedAt(std::nullopt).withUpdatedAt(now));
        }
        for (const QString &id : record.linkIds) {
            const auto link = LinkRows::find(c, id);
            if (link)
                LinkRows::upsert(c, link->withDeletedAt(std::nullopt).withUpdatedAt(now));
        }
    };
    co_await m_db.write(DbTable::Categories | DbTable::Links, std::move(job));
}
