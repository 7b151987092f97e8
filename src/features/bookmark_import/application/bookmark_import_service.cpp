#include "features/bookmark_import/application/bookmark_import_service.h"

#include "core/utils/clock.h"
#include "core/utils/ids.h"
#include "features/bookmark_import/domain/bookmark_import_planner.h"
#include "features/bookmark_import/domain/netscape_bookmark_parser.h"

#include <memory>

namespace {

// Progress is reported in steps of this many rows, so the callback costs
// nothing measurable on a large import.
constexpr qsizetype kProgressStep = 5000;

void insertPlan(SqliteConnection &c, const ImportPlan &plan, const BookmarkImportService::Progress &progress)
{
    const qsizetype total = plan.newCategories.size() + plan.newLinks.size();
    qsizetype written = 0;
    auto &categories = c.prepare(
        "INSERT INTO categories (id, parent_id, name, icon_key, color_hex, created_at, updated_at, deleted_at, "
        "last_opened_at, open_count, pinned_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
    for (const Category &cat : plan.newCategories) {
        categories.reset()
            .bind(1, cat.id)
            .bind(2, cat.parentId)
            .bind(3, cat.name)
            .bind(4, cat.iconKey)
            .bind(5, cat.colorHex)
            .bind(6, cat.createdAt)
            .bind(7, cat.updatedAt)
            .bind(8, cat.deletedAt)
            .bind(9, cat.lastOpenedAt)
            .bind(10, cat.openCount)
            .bind(11, cat.pinnedAt)
            .exec();
        if (progress && ++written % kProgressStep == 0)
            progress(written, total);
    }
    auto &links = c.prepare(
        "INSERT INTO links (id, category_id, title, url, description, website_name, favicon_url, favicon_path, "
        "is_favorite, created_at, updated_at, last_opened_at, open_count, deleted_at) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)");
    for (const Link &l : plan.newLinks) {
        links.reset()
            .bind(1, l.id)
            .bind(2, l.categoryId)
            .bind(3, l.title)
            .bind(4, l.url)
            .bind(5, l.description)
            .bind(6, l.websiteName)
            .bind(7, l.faviconUrl)
            .bind(8, l.faviconPath)
            .bind(9, l.isFavorite)
            .bind(10, l.createdAt)
            .bind(11, l.updatedAt)
            .bind(12, l.lastOpenedAt)
            .bind(13, l.openCount)
            .bind(14, l.deletedAt)
            .exec();
        if (progress && ++written % kProgressStep == 0)
            progress(written, total);
    }
    if (progress)
        progress(total, total);
}

} // namespace

BookmarkImportService::BookmarkImportService(AppDatabase &db, CategoryRepository &categories, LinkRepository &links,
                                             Clock clock, IdGenerator newId)
    : m_db(db)
    , m_categories(categories)
    , m_links(links)
    , m_clock(clock ? std::move(clock) : Clock(systemUtcNow))
    , m_newId(newId ? std::move(newId) : IdGenerator(uuidV4))
{
}

QCoro::Task<ImportPlan> BookmarkImportService::preview(QString html, std::optional<QString> destination)
{
    BookmarkFolder root = parseNetscapeBookmarks(html);
    html = QString();
    auto task = plan(std::move(root), std::move(destination));
    co_return co_await task;
}

QCoro::Task<ImportPlan> BookmarkImportService::previewUtf8(QByteArray html, std::optional<QString> destination)
{
    BookmarkFolder root = parseNetscapeBookmarksUtf8(html);
    html = QByteArray(); // the tree is all that is needed from here on
    auto task = plan(std::move(root), std::move(destination));
    co_return co_await task;
}

QCoro::Task<ImportPlan> BookmarkImportService::plan(BookmarkFolder root, std::optional<QString> destination)
{
    const CategoryList categories = co_await m_categories.all(true);
    const LinkList links = co_await m_links.all(true);
    co_return planBookmarkImport(destination, categories, links, root, m_clock(), m_newId);
}

QCoro::Task<> BookmarkImportService::apply(ImportPlan plan, Progress progress)
{
    if (plan.isEmpty())
        co_return;
    DbTables written = 0;
    if (!plan.newCategories.isEmpty())
        written |= tables(DbTable::Categories);
    if (!plan.newLinks.isEmpty())
        written |= tables(DbTable::Links);
    auto shared = std::make_shared<const ImportPlan>(std::move(plan));
    auto job = [shared, progress = std::move(progress)](SqliteConnection &c) { insertPlan(c, *shared, progress); };
    co_await m_db.write(written, std::move(job));
}
