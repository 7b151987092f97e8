#include "features/bookmark_import/application/bookmark_import_service.h"

#include "core/utils/clock.h"
#include "core/utils/ids.h"
#include "features/backup/data/bulk_row_writer.h"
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
    // Every record is new: an id that exists already is an error, never an update.
    BulkRowWriter rows(c, BulkRowWriter::Conflict::Fail);
    for (const Category &category : plan.newCategories) {
        rows.write(category);
        if (progress && ++written % kProgressStep == 0)
            progress(written, total);
    }
    for (const Link &link : plan.newLinks) {
        rows.write(link);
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
