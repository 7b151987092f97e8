#include "features/links/data/link_repository_sqlite.h"

#include "core/database/record_table.h"
#include "core/database/search_index.h"
#include "core/utils/letter_fold.h"
#include "features/links/data/link_rows.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
std::string select(const std::string &rest)
{
    return std::string("SELECT ") + LinkRows::columns + " FROM links " + rest;
}

// An aggregate such as max() returns one row even for an empty table, with null in it, so it is
// the null check that detects "no links".
std::optional<Instant> readMaxInstant(SqliteStatement &st)
{
    if (!st.step() || st.isNull(0))
        return std::nullopt;
    return st.instant(0);
}

// Below this many candidates the index is always worth using.
constexpr qint64 kIndexedSearchMinLimit = 2000;

// The condition a link's text must meet: LIKE over the real text and, with
// letter variants, also LIKE over the folded text against the folded
// pattern (?3). Both forms, so folding that changes a text's length (ß to
// ss, a removed tatweel) never loses a match the plain search finds.
const char *matchCondition(bool letterVariants)
{
    return letterVariants ? "(title LIKE ?1 OR url LIKE ?1 OR description LIKE ?1 "
                            "OR quillbox_fold(title) LIKE ?3 OR quillbox_fold(url) LIKE ?3 "
                            "OR quillbox_fold(description) LIKE ?3) "
                          : "(title LIKE ?1 OR url LIKE ?1 OR description LIKE ?1) ";
}

std::optional<LinkList> indexedSearch(SqliteConnection &c, SearchIndex &index, const QString &folded,
                                      const QString &pattern, const QString &foldedPattern, bool letterVariants)
{
    // The index holds folded text, so its terms come from the folded query
    // in either mode; it only narrows the rows, the same LIKE as the scan
    // decides.
    const auto expression = SearchIndex::narrowingExpression(folded);
    if (!expression)
        return std::nullopt;
    // When the terms are in a large share of the links, reading those rows
    // one by one costs more than reading the table straight through.
    const auto limitFor = [](qint64 rows) { return std::max<qint64>(kIndexedSearchMinLimit, rows / 4); };
    // Before the index is checked (quillbox-cli's first search, or one after
    // another program wrote), the indexed path also pays for the check, which
    // reads every link once much as the scan does: it is only worth it for
    // few candidates, and a search with more scans without the check.
    const auto uncheckedLimitFor = [](qint64 rows) { return std::max<qint64>(kIndexedSearchMinLimit, rows / 40); };
    if (!index.isReady(c) && index.scanWouldAnswerUnchecked(c, *expression, uncheckedLimitFor))
        return std::nullopt;
    if (!index.prepare(c))
        return std::nullopt;
    const qint64 limit = limitFor(index.rowCount());
    if (index.countCandidates(c, *expression, limit) >= limit)
        return std::nullopt;
    auto &st = c.prepare(select("WHERE rowid IN (SELECT rowid FROM quillbox_search.link_terms WHERE link_terms MATCH ?2) "
                                "AND deleted_at IS NULL AND "
                                + std::string(matchCondition(letterVariants)) + "ORDER BY title ASC, rowid ASC"));
    st.bind(1, pattern).bind(2, *expression);
    if (letterVariants)
        st.bind(3, foldedPattern);
    return LinkRows::readAll(st);
}
} // namespace

// The key stands for the whole query, so whatever changes the result, such as a bound limit, must
// be part of it; otherwise two different lists would share one live query.
LiveLinks LinkRepositorySqlite::observeList(const QString &key, std::string sql,
                                            std::function<void(SqliteStatement &)> bind)
{
    std::function<LinkList(SqliteConnection &, const LinkList *)> query =
        [sql = std::move(sql), bind = std::move(bind)](SqliteConnection &c, const LinkList *previous) {
            auto &st = c.prepare(sql);
            // Lists without parameters pass no binder, and calling an empty std::function would
            // throw.
            if (bind)
                bind(st);
            return LinkRows::readAll(st, previous);
        };
    return m_db.observeReusing<LinkList>(key, tables(DbTable::Links), std::move(query));
}

LiveCount LinkRepositorySqlite::observeCount(const QString &key, std::string sql)
{
    std::function<qint64(SqliteConnection &)> query = [sql = std::move(sql)](SqliteConnection &c) -> qint64 {
        auto &st = c.prepare(sql);
        return st.step() ? st.int64(0) : 0;
    };
    return m_db.observe<qint64>(key, tables(DbTable::Links), std::move(query));
}

QCoro::Task<LinkList> LinkRepositorySqlite::all(bool includeDeleted)
{
    auto job = [includeDeleted](SqliteConnection &c) {
        // No order is asked for here, and SQLite promises none; callers that care must sort.
        auto &st = c.prepare(includeDeleted ? select("") : select("WHERE deleted_at IS NULL"));
        return LinkRows::readAll(st);
    };
    co_return co_await m_db.read(std::move(job));
}

// Leaves out trashed links and sets no order, unlike the watched query below, which sorts by
// title.
LinkList LinkRepositorySqlite::inCategorySync(SqliteConnection &c, const QString &categoryId)
{
    auto &st = c.prepare(select("WHERE category_id = ?1 AND deleted_at IS NULL"));
    st.bind(1, categoryId);
    return LinkRows::readAll(st);
}

LinkList LinkRepositorySqlite::watchInCategoryQuery(SqliteConnection &c, const QString &categoryId,
                                                   const LinkList *previous)
{
    auto &st = c.prepare(select("WHERE category_id = ?1 AND deleted_at IS NULL"));
    st.bind(1, categoryId);
    return LinkRows::readAll(st, previous);
}

QCoro::Task<LinkList> LinkRepositorySqlite::inCategory(QString categoryId)
{
    auto job = [categoryId](SqliteConnection &c) { return inCategorySync(c, categoryId); };
    co_return co_await m_db.read(std::move(job));
}

LiveLinks LinkRepositorySqlite::watchInCategory(const QString &categoryId)
{
    std::function<LinkList(SqliteConnection &, const LinkList *)> query =
        [categoryId](SqliteConnection &c, const LinkList *previous) {
            return watchInCategoryQuery(c, categoryId, previous);
        };
    // The category id is part of the key, so each category has a live query of its own.
    return m_db.observeReusing<LinkList>(QStringLiteral("links.inCategory:") + categoryId, tables(DbTable::Links),
                                         std::move(query));
}

// The favourite flag stays on a trashed link, so the link leaves this list while in the trash and
// is back in it once restored.
LiveLinks LinkRepositorySqlite::watchFavorites()
{
    return observeList(QStringLiteral("links.favorites"),
                       select("WHERE is_favorite = 1 AND deleted_at IS NULL ORDER BY title ASC"));
}

QCoro::Task<LinkList> LinkRepositorySqlite::trashed()
{
    auto job = [](SqliteConnection &c) {
        auto &st = c.prepare(select("WHERE deleted_at IS NOT NULL"));
        return LinkRows::readAll(st);
    };
    co_return co_await m_db.read(std::move(job));
}

// The links trashed last come first.
LiveLinks LinkRepositorySqlite::watchTrashed()
{
    return observeList(QStringLiteral("links.trashed"),
                       select("WHERE deleted_at IS NOT NULL ORDER BY deleted_at DESC"));
}

// Does not look at deleted_at, so a trashed link is found as well.
QCoro::Task<std::optional<Link>> LinkRepositorySqlite::findById(QString id)
{
    auto job = [id](SqliteConnection &c) -> std::optional<Link> {
        auto &st = c.prepare(select("WHERE id = ?1"));
        st.bind(1, id);
        if (!st.step())
            return std::nullopt;
        return LinkRows::read(st);
    };
    co_return co_await m_db.read(std::move(job));
}

LinkList LinkRepositorySqlite::searchSync(SqliteConnection &c, const QString &query, bool letterVariants)
{
    // The pattern is bound, never spliced into the SQL; "%" and "_" typed by
    // the user keep their LIKE meaning on purpose (folding keeps them). Equal
    // titles keep the order the rows were added in, whichever way the rows
    // are found.
    const QString trimmed = query.trimmed();
    const QString pattern = u'%' + trimmed + u'%';
    const QString folded = foldLetters(trimmed);
    const QString foldedPattern = u'%' + folded + u'%';
    if (SearchIndex *index = c.searchIndex()) {
        try {
            if (auto rows = indexedSearch(c, *index, folded, pattern, foldedPattern, letterVariants))
                return *rows;
        } catch (const DatabaseError &e) {
            c.releaseStatements();
            index->dropAfterFailure(c, e.code());
        }
    }
    auto &st = c.prepare(select("WHERE deleted_at IS NULL AND " + std::string(matchCondition(letterVariants))
                                + "ORDER BY title ASC, rowid ASC"));
    st.bind(1, pattern);
    if (letterVariants)
        st.bind(3, foldedPattern);
    return LinkRows::readAll(st);
}

LinkSearchPage LinkRepositorySqlite::searchFirstSync(SqliteConnection &c, const QString &query, int limit,
                                                     bool letterVariants)
{
    const QString trimmed = query.trimmed();
    const QString pattern = u'%' + trimmed + u'%';
    const QString folded = foldLetters(trimmed);
    const QString foldedPattern = u'%' + folded + u'%';
    // Where the index answers, it answers few rows: all of them are the page.
    if (SearchIndex *index = c.searchIndex()) {
        try {
            if (auto rows = indexedSearch(c, *index, folded, pattern, foldedPattern, letterVariants)) {
                const qint64 total = rows->size();
                return {std::move(*rows), total};
            }
        } catch (const DatabaseError &e) {
            c.releaseStatements();
            index->dropAfterFailure(c, e.code());
        }
    }
    // One pass over the matches counts them and keeps the `limit` first in
    // the order of searchSync() (title as SQLite's BINARY collation orders it,
    // then rowid); only those rows are then read whole. Sorting and reading
    // every match is what makes a search that finds a million links slow.
    struct Key {
        std::string title;
        qint64 rowid;
        bool operator<(const Key &o) const { return title != o.title ? title < o.title : rowid < o.rowid; }
    };
    const auto keep = static_cast<size_t>(std::max(limit, 0));
    std::vector<Key> first; // a max-heap of the smallest keys seen so far
    first.reserve(keep + 1);
    qint64 total = 0;
    auto &scan = c.prepare("SELECT rowid, title FROM links WHERE deleted_at IS NULL AND "
                           + std::string(matchCondition(letterVariants)));
    scan.bind(1, pattern);
    if (letterVariants)
        scan.bind(3, foldedPattern);
    while (scan.step()) {
        ++total;
        if (keep == 0)
            continue;
        const std::string_view title = scan.utf8(1);
        const qint64 rowid = scan.int64(0);
        if (first.size() == keep) {
            const Key &largest = first.front();
            const int order = title.compare(largest.title);
            if (order > 0 || (order == 0 && rowid > largest.rowid))
                continue;
            std::pop_heap(first.begin(), first.end());
            first.pop_back();
        }
        first.push_back({std::string(title), rowid});
        std::push_heap(first.begin(), first.end());
    }
    scan.finishRead();
    std::sort_heap(first.begin(), first.end());
    LinkSearchPage page;
    page.total = total;
    page.links.reserve(static_cast<qsizetype>(first.size()));
    auto &row = c.prepare(select("WHERE rowid = ?1"));
    for (const Key &key : first) {
        row.reset().bind(1, key.rowid);
        if (row.step())
            page.links.append(LinkRows::read(row));
    }
    row.finishRead();
    return page;
}

QCoro::Task<LinkSearchPage> LinkRepositorySqlite::searchFirst(QString query, int limit, bool letterVariants)
{
    auto job = [query, limit, letterVariants](SqliteConnection &c) {
        return searchFirstSync(c, query, limit, letterVariants);
    };
    co_return co_await m_db.read(std::move(job));
}

QCoro::Task<LinkList> LinkRepositorySqlite::search(QString query, bool letterVariants)
{
    auto job = [query, letterVariants](SqliteConnection &c) { return searchSync(c, query, letterVariants); };
    co_return co_await m_db.read(std::move(job));
}

// The host is looked for anywhere in the address, so a longer host name or a path that contains it
// matches too. The result is a first selection that the caller has to narrow by the real host.
QCoro::Task<LinkList> LinkRepositorySqlite::candidatesForHost(QString host)
{
    auto job = [host](SqliteConnection &c) {
        auto &st = c.prepare(select("WHERE deleted_at IS NULL AND url LIKE ?1"));
        st.bind(1, u'%' + host + u'%');
        return LinkRows::readAll(st);
    };
    co_return co_await m_db.read(std::move(job));
}

// A category without active links has no group and so no entry in the hash; readers must take a
// missing id as zero.
LiveCountMap LinkRepositorySqlite::watchCountsByCategory()
{
    std::function<QHash<QString, qint64>(SqliteConnection &)> query = [](SqliteConnection &c) {
        auto &st = c.prepare(
            "SELECT category_id, COUNT(id) FROM links WHERE deleted_at IS NULL GROUP BY category_id");
        QHash<QString, qint64> out;
        while (st.step())
            out.insert(st.text(0), st.int64(1));
        return out;
    };
    return m_db.observe<QHash<QString, qint64>>(QStringLiteral("links.countsByCategory"), tables(DbTable::Links),
                                                std::move(query));
}

LiveLinks LinkRepositorySqlite::watchRecentlyOpened(int limit)
{
    // The limit is both in the key and bound to the query, so lists of 5 and of 10 are observed
    // separately. SQLite takes a negative limit as no limit.
    return observeList(QStringLiteral("links.recentlyOpened:%1").arg(limit),
                       select("WHERE deleted_at IS NULL AND last_opened_at IS NOT NULL "
                              "ORDER BY last_opened_at DESC LIMIT ?1"),
                       [limit](SqliteStatement &st) { st.bind(1, limit); });
}

LiveLinks LinkRepositorySqlite::watchMostUsed(int limit)
{
    // Among equal counts, a link never opened sorts after the opened ones.
    return observeList(QStringLiteral("links.mostUsed:%1").arg(limit),
                       select("WHERE deleted_at IS NULL AND open_count > 0 "
                              "ORDER BY open_count DESC, last_opened_at IS NULL ASC, last_opened_at DESC LIMIT ?1"),
                       [limit](SqliteStatement &st) { st.bind(1, limit); });
}

// Uses the same condition as watchFavorites(), so the number agrees with the length of that list.
LiveCount LinkRepositorySqlite::watchFavoriteCount()
{
    return observeCount(QStringLiteral("links.favoriteCount"),
                        "SELECT COUNT(id) FROM links WHERE is_favorite = 1 AND deleted_at IS NULL");
}

LiveCount LinkRepositorySqlite::watchActiveCount()
{
    return observeCount(QStringLiteral("links.activeCount"), "SELECT COUNT(id) FROM links WHERE deleted_at IS NULL");
}

QCoro::Task<std::optional<Instant>> LinkRepositorySqlite::latestUpdatedAt()
{
    auto job = [](SqliteConnection &c) {
        // The times are compared as whole seconds and not as text, then turned back into a date
        // text for readMaxInstant(). Fractions of a second are lost on the way. Trashed links
        // count too, so moving a link to the trash also advances the result.
        auto &st = c.prepare("SELECT datetime(max(unixepoch(updated_at)), 'unixepoch') FROM links");
        return readMaxInstant(st);
    };
    co_return co_await m_db.read(std::move(job));
}

// Trashed links are included, so an icon still counts as used while its link can be restored.
QCoro::Task<QSet<QString>> LinkRepositorySqlite::referencedFaviconPaths()
{
    auto job = [](SqliteConnection &c) {
        auto &st = c.prepare("SELECT DISTINCT favicon_path FROM links WHERE favicon_path IS NOT NULL");
        QSet<QString> out;
        while (st.step())
            out.insert(st.text(0));
        return out;
    };
    co_return co_await m_db.read(std::move(job));
}

// Writes the link exactly as given, without touching its stamps. Naming the links table in the
// write is what ties it to the live queries above, which are registered on the same table.
QCoro::Task<> LinkRepositorySqlite::upsert(Link link)
{
    auto job = [link](SqliteConnection &c) { LinkRows::upsert(c, link); };
    co_await m_db.write(tables(DbTable::Links), std::move(job));
}

// Not a coroutine itself: it moves the list into the task of RecordTable and returns that task.
QCoro::Task<> LinkRepositorySqlite::upsertAll(LinkList links)
{
    return RecordTable::upsertAll<Link>(m_db, DbTable::Links, std::move(links), &LinkRows::upsert);
}

// Does not ask whether the link is in the trash, so that rule is left to the caller.
QCoro::Task<> LinkRepositorySqlite::deletePermanently(QString id)
{
    return RecordTable::deleteById(m_db, DbTable::Links, "links", std::move(id));
}

QCoro::Task<> LinkRepositorySqlite::deleteAll()
{
    return RecordTable::deleteAll(m_db, DbTable::Links, "links");
}
