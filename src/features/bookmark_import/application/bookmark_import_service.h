#pragma once

#include "core/database/app_database.h"
#include "core/utils/instant.h"
#include "features/bookmark_import/data/browser_profiles.h"
#include "features/bookmark_import/domain/bookmark_folder.h"
#include "features/bookmark_import/domain/import_plan.h"
#include "features/capture/data/favicon_cache.h"
#include "features/categories/data/category_repository.h"
#include "features/links/data/link_repository.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <functional>
#include <optional>

// A browser profile found on this computer and what reading it gave: its
// count of web bookmarks, or why it cannot be read.
struct BrowserProfileSummary {
    BrowserProfile profile;
    qsizetype bookmarks = -1;
    QString problem;
};

// Brings a browser bookmark export into the library: `preview` works out what
// would be added, `apply` writes exactly that plan in one transaction. Nothing
// existing is replaced or deleted.
class BookmarkImportService {
public:
    using Clock = std::function<Instant()>;
    using IdGenerator = std::function<QString()>;
    // Told on the database worker how many of the plan's records are written.
    using Progress = std::function<void(qsizetype written, qsizetype total)>;

    // `icons`: where the site icons a file holds inline are kept; without it
    // the links are imported without them.
    BookmarkImportService(AppDatabase &db, CategoryRepository &categories, LinkRepository &links,
                          Clock clock = {}, IdGenerator newId = {}, std::optional<FaviconCache> icons = std::nullopt);

    // Parses `html`, loads every category and link (trashed ones too) and plans
    // the import under `destination` (none = the top level).
    QCoro::Task<ImportPlan> preview(QString html, std::optional<QString> destination);
    // As preview, from the file's bytes as read (UTF-8; malformed sequences
    // are replaced, never refused).
    QCoro::Task<ImportPlan> previewUtf8(QByteArray html, std::optional<QString> destination);
    // As preview, from a tree already read (a browser's own bookmark store).
    QCoro::Task<ImportPlan> previewTree(BookmarkFolder root, std::optional<QString> destination);
    // The browser profiles under the roots (by default the user's home
    // folder's), each read once for its count; on a worker thread.
    QCoro::Task<QList<BrowserProfileSummary>> browserProfiles();
    // As preview, straight from a profile's bookmark store (read on a worker
    // thread). Throws BrowserBookmarksRefused.
    QCoro::Task<ImportPlan> previewProfile(BrowserProfile profile, std::optional<QString> destination);
    // Where browserProfiles() looks (tests).
    void setBrowserRoots(std::function<QList<BrowserRoot>()> roots) { m_roots = std::move(roots); }
    // Stores the plan's icons in the icon folder (a link whose icon cannot be
    // stored gets none), then inserts the plan's new categories, then its new
    // links, in one transaction; an empty plan writes nothing.
    QCoro::Task<> apply(ImportPlan plan, Progress progress = {});

private:
    QCoro::Task<ImportPlan> plan(BookmarkFolder root, std::optional<QString> destination);

    AppDatabase &m_db;
    CategoryRepository &m_categories;
    LinkRepository &m_links;
    Clock m_clock;
    IdGenerator m_newId;
    std::optional<FaviconCache> m_icons;
    std::function<QList<BrowserRoot>()> m_roots;
};
