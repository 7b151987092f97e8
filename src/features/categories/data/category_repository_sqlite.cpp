/*
 * Implements category storage on SQLite, running each read or write as a job on the shared
 * database. Two views of the tree live side by side. One-shot reads and the Sync lookups follow
 * the stored parent_id, while watchChildrenOf and watchChildCounts follow the place where a
 * category is shown, so that those on a cycle or under a trashed parent stay visible.
 * liveParentLinks feeds effectiveParents for that second view, and the list and the counts must
 * keep using the same rule to agree.
 */
#include "features/categories/data/category_repository_sqlite.h"

#include "core/database/record_table.h"
#include "core/utils/letter_fold.h"
#include "features/categories/data/category_rows.h"
#include "features/categories/domain/category_tree.h"

#include <QSet>

namespace {
// Takes the column list from CategoryRows, which also reads the rows, so the two stay in step. The
// rest argument is fixed SQL text; values are bound as parameters, not joined into it.
std::string select(const char *rest)
{
    return std::string("SELECT ") + CategoryRows::columns + " FROM categories " + rest;
}
} // namespace

QCoro::Task<CategoryList> CategoryRepositorySqlite::all(bool includeDeleted)
{
    auto job = [includeDeleted](SqliteConnection &c) {
        auto &st = c.prepare(includeDeleted ? select("") : select("WHERE deleted_at IS NULL"));
        return CategoryRows::readAll(st);
    };
    co_return co_await m_db.read(std::move(job));
}

// Follows the stored parent_id and sets no order, so callers must not rely on the sequence of the
// children.
CategoryList CategoryRepositorySqlite::childrenOfSync(SqliteConnection &c, const QString &parentId, bool includeDeleted)
{
    auto &st = c.prepare(includeDeleted ? select("WHERE parent_id = ?1")
                                        : select("WHERE parent_id = ?1 AND deleted_at IS NULL"));
    st.bind(1, parentId);
    return CategoryRows::readAll(st);
}

// Finds trashed rows as well, which restore depends on. Callers that need a live category must
// check isActive themselves.
std::optional<Category> CategoryRepositorySqlite::findByIdSync(SqliteConnection &c, const QString &id)
{
    auto &st = c.prepare(select("WHERE id = ?1"));
    st.bind(1, id);
    if (!st.step())
        return std::nullopt;
    return CategoryRows::read(st);
}

QCoro::Task<CategoryList> CategoryRepositorySqlite::childrenOf(QString parentId, bool includeDeleted)
{
    auto job = [parentId, includeDeleted](SqliteConnection &c) { return childrenOfSync(c, parentId, includeDeleted); };
    co_return co_await m_db.read(std::move(job));
}

namespace {

// Every live category's id with its stored parent: all the tree rule needs,
// without reading whole rows.
QList<std::pair<QString, std::optional<QString>>> liveParentLinks(SqliteConnection &c)
{
    auto &st = c.prepare("SELECT id, parent_id FROM categories WHERE deleted_at IS NULL");
    QList<std::pair<QString, std::optional<QString>>> pairs;
    while (st.step())
        pairs.append({st.text(0), st.optText(1)});
    return pairs;
}

// True when the live category `id` is reached from the top level: its
// chain of live parents ends at a category without one, or at one whose
// parent is trashed or missing, before it comes back to itself. The
// children of such a category are shown under it; a category on a parent
// cycle or below one is shown at the top level with nothing under it.
bool reachedFromTheTop(SqliteConnection &c, const QString &id)
{
    // Prepared once and bound again for each step up the chain, which costs one small lookup per
    // level.
    auto &st = c.prepare("SELECT parent_id FROM categories WHERE id = ?1 AND deleted_at IS NULL");
    QSet<QString> met;
    std::optional<QString> current = id;
    bool first = true;
    while (current) {
        // A repeat means the chain loops. This catches both a category on the cycle and one
        // hanging below it: with C under A, A under B and B under A, the walk from C meets A
        // twice.
        if (met.contains(*current))
            return false;
        met.insert(*current);
        st.bind(1, *current);
        const bool live = st.step();
        // The parent is copied out before the reset, because a column can be read only while the
        // statement stands on its row.
        const std::optional<QString> parent = live ? st.optText(0) : std::nullopt;
        // SQLite refuses to bind new values to a statement that has been stepped and not reset, so
        // the next round depends on this.
        st.reset();
        // On the first round the row that is not live is id itself, and the answer is false. Later
        // it is an ancestor: with A under B and B under trashed T, B is shown at the top level, so
        // A is reached and the answer is true.
        if (!live)
            return !first; // a trashed or missing parent: the chain starts below it
        first = false;
        current = parent;
    }
    return true;
}

} // namespace

CategoryList CategoryRepositorySqlite::shownChildrenOfSync(SqliteConnection &c, const std::optional<QString> &parentId)
{
    if (parentId) {
        // Below a category reached from the top, every live stored child is
        // shown; below any other, nothing.
        if (!reachedFromTheTop(c, *parentId))
            return {};
        // Stored and shown children are the same here: the parent is live and not on or below a
        // cycle, so its live children need no correction.
        auto &st = c.prepare(select("WHERE parent_id = ?1 AND deleted_at IS NULL ORDER BY name ASC"));
        st.bind(1, *parentId);
        return CategoryRows::readAll(st);
    }
    // The top level: the categories without a parent, and those whose chain
    // loops or leaves the live categories (the whole list decides those).
    const QList<std::pair<QString, std::optional<QString>>> links = liveParentLinks(c);
    // Works out for each live category the parent it is shown under, with no value for those at
    // the top level.
    const EffectiveParents parents = effectiveParents(links);
    QSet<QString> broken;
    for (const auto &[id, parent] : links) {
        // A stored parent without an effective one marks a category that has to be lifted to the
        // top level, such as a live child of a trashed parent.
        if (parent && !parents.value(id))
            broken.insert(id);
    }
    // With no broken chains the database can pick the top level by itself. Otherwise all live rows
    // are read and filtered below; both queries sort by name, so the lifted categories fall into
    // their place in the order.
    auto &st = c.prepare(broken.isEmpty() ? select("WHERE parent_id IS NULL AND deleted_at IS NULL ORDER BY name ASC")
                                          : select("WHERE deleted_at IS NULL ORDER BY name ASC"));
    CategoryList out;
    while (st.step()) {
        Category category = CategoryRows::read(st);
        if (!category.parentId || broken.contains(category.id))
            out.append(std::move(category));
    }
    return out;
}

LiveCategories CategoryRepositorySqlite::watchChildrenOf(const std::optional<QString> &parentId)
{
    std::function<CategoryList(SqliteConnection &)> query = [parentId](SqliteConnection &c) {
        return shownChildrenOfSync(c, parentId);
    };
    // The id is part of the key, so watches on different parents stay apart, and the top level has
    // a key that no id can produce.
    const QString key = parentId ? QStringLiteral("categories.children:") + *parentId
                                 : QStringLiteral("categories.topLevel");
    return m_db.observe<CategoryList>(key, tables(DbTable::Categories), std::move(query));
}

// Delivers an empty value once the category is trashed or deleted, unlike findById, which still
// returns a trashed row.
LiveCategory CategoryRepositorySqlite::watchById(const QString &id)
{
    std::function<std::optional<Category>(SqliteConnection &)> query = [id](SqliteConnection &c) -> std::optional<Category> {
        auto &st = c.prepare(select("WHERE id = ?1 AND deleted_at IS NULL"));
        st.bind(1, id);
        if (!st.step())
            return std::nullopt;
        return CategoryRows::read(st);
    };
    return m_db.observe<std::optional<Category>>(QStringLiteral("categories.byId:") + id, tables(DbTable::Categories),
                                                 std::move(query));
}

QCoro::Task<std::optional<Category>> CategoryRepositorySqlite::findById(QString id)
{
    auto job = [id](SqliteConnection &c) { return findByIdSync(c, id); };
    co_return co_await m_db.read(std::move(job));
}

QCoro::Task<CategoryList> CategoryRepositorySqlite::trashed()
{
    auto job = [](SqliteConnection &c) {
        auto &st = c.prepare(select("WHERE deleted_at IS NOT NULL"));
        return CategoryRows::readAll(st);
    };
    co_return co_await m_db.read(std::move(job));
}

LiveCategories CategoryRepositorySqlite::watchTrashed()
{
    std::function<CategoryList(SqliteConnection &)> query = [](SqliteConnection &c) {
        auto &st = c.prepare(select("WHERE deleted_at IS NOT NULL ORDER BY deleted_at DESC"));
        return CategoryRows::readAll(st);
    };
    return m_db.observe<CategoryList>(QStringLiteral("categories.trashed"), tables(DbTable::Categories),
                                      std::move(query));
}

QCoro::Task<CategoryList> CategoryRepositorySqlite::search(QString query, bool letterVariants)
{
    auto job = [query, letterVariants](SqliteConnection &c) {
        // Bound, unescaped pattern: "%" and "_" keep their LIKE meaning.
        auto &st = c.prepare(select(letterVariants ? "WHERE deleted_at IS NULL AND (name LIKE ?1 "
                                                     "OR quillbox_fold(name) LIKE ?2) ORDER BY name ASC"
                                                   : "WHERE deleted_at IS NULL AND name LIKE ?1 ORDER BY name ASC"));
        // The query " art " becomes "%art%", which matches the text anywhere in a name. A blank
        // query becomes "%%" and matches every live category.
        st.bind(1, u'%' + query.trimmed() + u'%');
        // The second parameter exists only in the letterVariants statement, so it is bound under
        // the same condition. The query is folded as well because it is compared with the folded
        // name.
        if (letterVariants)
            st.bind(2, u'%' + foldLetters(query.trimmed()) + u'%');
        return CategoryRows::readAll(st);
    };
    co_return co_await m_db.read(std::move(job));
}

LiveChildCounts CategoryRepositorySqlite::watchChildCounts()
{
    std::function<QHash<QString, qint64>(SqliteConnection &)> query = [](SqliteConnection &c) {
        // Counted by the parent each category is shown under, so a count
        // never names a sub-category that its screen does not list.
        QHash<QString, qint64> out;
        const EffectiveParents parents = effectiveParents(liveParentLinks(c));
        for (auto it = parents.cbegin(); it != parents.cend(); ++it) {
            // A category shown at the top level has no parent to count for. Two categories shown
            // under P make the entry for P 2; a parent with none gets no entry.
            if (it.value())
                ++out[*it.value()];
        }
        return out;
    };
    return m_db.observe<QHash<QString, qint64>>(QStringLiteral("categories.childCounts"),
                                                tables(DbTable::Categories), std::move(query));
}

LiveCategories CategoryRepositorySqlite::watchRecentlyOpened(int limit)
{
    std::function<CategoryList(SqliteConnection &)> query = [limit](SqliteConnection &c) {
        auto &st = c.prepare(select("WHERE deleted_at IS NULL AND last_opened_at IS NOT NULL "
                                    "ORDER BY last_opened_at DESC LIMIT ?1"));
        // SQLite treats a negative LIMIT as no limit, so such a value would return every category
        // ever opened that is still live.
        st.bind(1, limit);
        return CategoryRows::readAll(st);
    };
    // The limit belongs in the key, since watches with different limits yield different lists.
    return m_db.observe<CategoryList>(QStringLiteral("categories.recentlyOpened:%1").arg(limit),
                                      tables(DbTable::Categories), std::move(query));
}

LiveCategoryCount CategoryRepositorySqlite::watchActiveCount()
{
    std::function<qint64(SqliteConnection &)> query = [](SqliteConnection &c) -> qint64 {
        auto &st = c.prepare("SELECT COUNT(id) FROM categories WHERE deleted_at IS NULL");
        return st.step() ? st.int64(0) : 0;
    };
    return m_db.observe<qint64>(QStringLiteral("categories.activeCount"), tables(DbTable::Categories),
                                std::move(query));
}

QCoro::Task<std::optional<Instant>> CategoryRepositorySqlite::latestUpdatedAt()
{
    auto job = [](SqliteConnection &c) -> std::optional<Instant> {
        // Converting to epoch seconds makes max compare points in time rather than text, and drops
        // fractions of a second. Trashed categories count too, as there is no filter on
        // deleted_at.
        auto &st = c.prepare("SELECT datetime(max(unixepoch(updated_at)), 'unixepoch') FROM categories");
        // An aggregate yields one row even for an empty table, with NULL in it, so the null check
        // is what detects that there is no date.
        if (!st.step() || st.isNull(0))
            return std::nullopt;
        return st.instant(0);
    };
    co_return co_await m_db.read(std::move(job));
}

QCoro::Task<> CategoryRepositorySqlite::upsert(Category category)
{
    // The job holds its own copy of the category, so it does not depend on the caller's object
    // when it runs.
    auto job = [category](SqliteConnection &c) { CategoryRows::upsert(c, category); };
    co_await m_db.write(tables(DbTable::Categories), std::move(job));
}

QCoro::Task<> CategoryRepositorySqlite::upsertAll(CategoryList categories)
{
    return RecordTable::upsertAll<Category>(m_db, DbTable::Categories, std::move(categories), &CategoryRows::upsert);
}

// Removes the row itself, in contrast to trashing, which only sets deleted_at. Nothing here looks
// at children or links that still name this id.
QCoro::Task<> CategoryRepositorySqlite::deletePermanently(QString id)
{
    return RecordTable::deleteById(m_db, DbTable::Categories, "categories", std::move(id));
}

QCoro::Task<> CategoryRepositorySqlite::deleteAll()
{
    return RecordTable::deleteAll(m_db, DbTable::Categories, "categories");
}
