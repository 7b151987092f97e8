#include "features/bookmark_import/application/bookmark_import_service.h"

#include "core/platform/process_memory.h"
#include "core/utils/clock.h"
#include "core/utils/ids.h"
#include "core/utils/on_pool.h"
#include "features/backup/data/bulk_row_writer.h"
#include "features/bookmark_import/domain/bookmark_import_planner.h"
#include "features/bookmark_import/domain/chromium_bookmarks_reader.h"
#include "features/bookmark_import/domain/netscape_bookmark_parser.h"

#include <QCoroFuture>
#include <QDir>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <future>
#include <memory>
#include <optional>
#include <type_traits>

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

// Points each icon's links at the file their icon will be kept in, so that
// the preview shows what apply writes. Without an icon folder they get none.
void planIconFiles(ImportPlan &plan, const std::optional<FaviconCache> &cache)
{
    for (const ImportedIcon &icon : std::as_const(plan.icons)) {
        const std::optional<QString> path =
            cache ? std::optional<QString>(QDir(cache->folder()).filePath(FaviconCache::fileNameFor(icon.host)))
                  : std::nullopt;
        for (const qsizetype i : icon.links) {
            Link &link = plan.newLinks[i];
            link.faviconPath = path;
            if (!path)
                link.faviconUrl.reset();
        }
    }
    if (!cache)
        plan.icons.clear();
}

// The links whose icon could not be written show none, and claim no icon
// address either: the rows already written in this transaction are put back
// to that before it commits.
void clearUnstoredIcons(SqliteConnection &c, const ImportPlan &plan, const QList<bool> &stored)
{
    SqliteStatement *clear = nullptr;
    for (qsizetype k = 0; k < plan.icons.size(); ++k) {
        if (stored.value(k))
            continue;
        if (!clear)
            clear = &c.prepare("UPDATE links SET favicon_path = NULL, favicon_url = NULL WHERE id = ?1");
        for (const qsizetype i : plan.icons.at(k).links) {
            if (i < 0 || i >= plan.newLinks.size())
                continue;
            clear->reset().bind(1, plan.newLinks.at(i).id).exec();
        }
    }
}

} // namespace

BookmarkImportService::BookmarkImportService(AppDatabase &db, CategoryRepository &categories, LinkRepository &links,
                                             Clock clock, IdGenerator newId, std::optional<FaviconCache> icons)
    : m_db(db)
    , m_categories(categories)
    , m_links(links)
    , m_clock(clock ? std::move(clock) : Clock(systemUtcNow))
    , m_newId(newId ? std::move(newId) : IdGenerator(uuidV4))
    , m_icons(std::move(icons))
{
}

// Parsing and planning run on a pool thread: a large or hostile file keeps
// the window drawing while it is read. The file's text is all the job holds,
// and only the tree comes back.
QCoro::Task<ImportPlan> BookmarkImportService::preview(QString html, std::optional<QString> destination)
{
    // Named: GCC 12 destroys a temporary argument inside co_await twice.
    auto parse = [text = std::move(html)] { return parseNetscapeBookmarks(text); };
    BookmarkFolder root = co_await onPool(std::move(parse));
    auto task = plan(std::move(root), std::move(destination));
    co_return co_await task;
}

QCoro::Task<ImportPlan> BookmarkImportService::previewUtf8(QByteArray html, std::optional<QString> destination)
{
    // The bytes are handed on, so the parse lets the file's text go before
    // it builds the tree.
    auto parse = [bytes = std::move(html)]() mutable {
        BookmarkFolder root = parseNetscapeBookmarksUtf8(std::move(bytes));
        // The file's text and its tree went through this thread's heap,
        // which would keep them for reuse that the next steps, on other
        // threads, never make.
        ProcessMemory::releaseFreedMemory();
        return root;
    };
    BookmarkFolder root = co_await onPool(std::move(parse));
    auto task = plan(std::move(root), std::move(destination));
    co_return co_await task;
}

QCoro::Task<QList<BrowserProfileSummary>> BookmarkImportService::browserProfiles()
{
    auto roots = m_roots ? m_roots() : browserRoots(QDir::homePath());
    auto work = [roots = std::move(roots)] {
        QList<BrowserProfileSummary> out;
        for (const BrowserProfile &p : findBrowserProfiles(roots)) {
            BrowserProfileSummary summary{p};
            try {
                summary.bookmarks = countBookmarks(readBrowserProfile(p));
            } catch (const BrowserBookmarksRefused &refused) {
                summary.problem = refused.message();
            }
            out.append(std::move(summary));
        }
        return out;
    };
    co_return co_await onPool(std::move(work));
}

QCoro::Task<ImportPlan> BookmarkImportService::previewProfile(BrowserProfile profile,
                                                              std::optional<QString> destination)
{
    auto read = [profile = std::move(profile)] { return readBrowserProfile(profile); };
    BookmarkFolder root = co_await onPool(std::move(read));
    auto task = plan(std::move(root), std::move(destination));
    co_return co_await task;
}

QCoro::Task<ImportPlan> BookmarkImportService::previewTree(BookmarkFolder root, std::optional<QString> destination)
{
    auto task = plan(std::move(root), std::move(destination));
    co_return co_await task;
}

QCoro::Task<ImportPlan> BookmarkImportService::plan(BookmarkFolder root, std::optional<QString> destination)
{
    CategoryList categories = co_await m_categories.all(true);
    LinkList links = co_await m_links.all(true);
    const Instant now = m_clock();
    auto work = [destination = std::move(destination), categories = std::move(categories), links = std::move(links),
                 root = std::move(root), now, newId = m_newId, cache = m_icons] {
        ImportPlan plan = planBookmarkImport(destination, categories, links, root, now, newId);
        planIconFiles(plan, cache);
        return plan;
    };
    co_return co_await onPool(std::move(work));
}

QCoro::Task<> BookmarkImportService::apply(ImportPlan plan, Progress progress)
{
    if (plan.isEmpty())
        co_return;
    // The icon files are written on a thread of their own while the rows go
    // in; the transaction waits for them before it commits, so no committed
    // row ever names a file that is not on the disk yet.
    std::shared_future<QList<bool>> storing;
    if (!plan.icons.isEmpty() && m_icons) {
        QList<std::pair<QString, QByteArray>> files;
        files.reserve(plan.icons.size());
        for (const ImportedIcon &icon : std::as_const(plan.icons))
            files.append({icon.host, icon.bytes});
        storing = std::async(std::launch::async, [files = std::move(files), cache = *m_icons] {
                      return cache.storeAll(files);
                  }).share();
    }
    DbTables written = 0;
    if (!plan.newCategories.isEmpty())
        written |= tables(DbTable::Categories);
    if (!plan.newLinks.isEmpty())
        written |= tables(DbTable::Links);
    auto shared = std::make_shared<const ImportPlan>(std::move(plan));
    auto job = [shared, storing, progress = std::move(progress)](SqliteConnection &c) {
        insertPlan(c, *shared, progress);
        // Without an icon folder every icon counts as not stored.
        const QList<bool> stored = storing.valid() ? storing.get() : QList<bool>(shared->icons.size(), false);
        clearUnstoredIcons(c, *shared, stored);
    };
    try {
        co_await m_db.write(written, std::move(job));
    } catch (...) {
        // A failed write still lets the icon writer finish before its inputs go.
        if (storing.valid())
            storing.wait();
        throw;
    }
    shared.reset();
    // The parsed tree, the plan and the rows written went through the heap.
    ProcessMemory::releaseFreedMemory();
}
