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
        auto &rows = c.prepare(std::string("SELECT ") + LinkRows::columns + " FROM links WHERE deleted_at IS NULL");
        const QList<Link> links = LinkRows::readAll(rows);
        return writeNetscapeBookmarks(categories, links, categoryId, progress);
    };
    co_return co_await m_db.read(std::move(job));
}
