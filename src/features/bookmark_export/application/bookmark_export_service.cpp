/*
 * The export loads all live rows and leaves the choice of subtree to the writer, while the count
 * walks the same subtree in SQL without building records. Both have to agree on which rows are
 * live and reachable, or the count would not match the file.
 */
#include "features/bookmark_export/application/bookmark_export_service.h"

#include "features/categories/data/category_rows.h"
#include "features/links/data/link_rows.h"

#include <string>

QCoro::Task<BookmarkExport> BookmarkExportService::exportHtml(std::optional<QString> categoryId,
                                                              BookmarkExportProgress progress)
{
    auto job = [categoryId = std::move(categoryId), progress = std::move(progress)](SqliteConnection &c) {
        auto &cats = c.prepare(std::string("SELECT ") + CategoryRows::columns +
                               " FROM categories WHERE deleted_at IS NULL");
        const QList<Category> categories = CategoryRows::readAll(cats);
        // Links of a trashed category still come back here; the writer drops them because it never
        // reaches their folder.
        auto &rows = c.prepare(std::string("SELECT ") + LinkRows::columns + " FROM links WHERE deleted_at IS NULL");
        const QList<Link> links = LinkRows::readAll(rows);
        return writeNetscapeBookmarks(categories, links, categoryId, progress);
    };
    co_return co_await m_db.read(std::move(job));
}

QCoro::Task<qsizetype> BookmarkExportService::linkCount(std::optional<QString> categoryId)
{
    auto job = [categoryId = std::move(categoryId)](SqliteConnection &c) {
        // The live categories reachable from the start, as the export walks
        // them; UNION (not UNION ALL) ends a parent chain that loops.
        auto &st = c.prepare(
            "WITH RECURSIVE live(id) AS ("
            " SELECT id FROM categories WHERE deleted_at IS NULL"
            "  AND (CASE WHEN ?1 IS NULL THEN parent_id IS NULL ELSE id = ?1 END)"
            " UNION SELECT c.id FROM categories c JOIN live ON c.parent_id = live.id WHERE c.deleted_at IS NULL)"
            " SELECT COUNT(*) FROM links WHERE deleted_at IS NULL AND category_id IN (SELECT id FROM live)");
        // Without a category the walk starts at the rows that have no parent; with B, a child of
        // A, it counts B's subtree and none of A's own links.
        st.bind(1, categoryId);
        const qsizetype count = st.step() ? qsizetype(st.int64(0)) : 0;
        // Only one step was taken, so the reset ends the read that the statement would otherwise
        // hold open.
        st.reset();
        return count;
    };
    co_return co_await m_db.read(std::move(job));
}
