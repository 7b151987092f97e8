/*
 * Builds one open library's whole object graph, wires its parts together and takes it down again.
 * The constructor works bottom up: repositories over a single database, then services and
 * controllers that borrow references to them, then start-up steps queued on the start-up task and
 * run later. Signals carry lock and capture state to the router, and local edits to the sync
 * scheduler. After a pull replaces the library, the stored settings are read again and the
 * favicons swept. Since nearly everything borrows from something built earlier, the destructor's
 * order matters as much as the constructor's.
 */
#include "app/app_services.h"

#include "core/platform/url_launcher.h"
#include "core/storage/data_directory.h"
#include "features/backup/application/backup_service.h"
#include "features/backup/application/daily_backup_scheduler.h"
#include "features/backup/data/daily_backup_folder.h"
#include "features/organization/application/duplicate_merge_service.h"
#include "features/bookmark_export/application/bookmark_export_service.h"
#include "features/bookmark_import/application/bookmark_import_service.h"
#include "features/sync/application/desktop_drive_auth.h"
#include "features/sync/application/drive_sync_service.h"
#include "features/sync/application/sync_controller.h"
#include "features/sync/application/sync_scheduler.h"
#include "features/sync/data/google_config.h"
#include "features/sync/data/keychain_secret_store.h"

#include <QDir>
#include "core/utils/clock.h"
#include "core/utils/ids.h"
#include "features/app_lock/application/app_lock_controller.h"
#include "features/app_lock/application/app_visibility_listener.h"
#include "features/app_lock/data/device_authenticator.h"
#include "features/bulk_actions/application/bulk_action_service.h"
#include "features/bulk_actions/application/selection_controllers.h"
#include "features/first_run/application/first_run_controller.h"
#include "features/search/application/recent_searches_controller.h"
#include "features/search/application/search_index_preparation.h"
#include "features/search/application/search_query.h"
#include "features/trash/application/trash_service.h"

#include <QPointer>

// The database and secret store are owned from here on. The order of the body is a dependency
// order: an object can be built only after those whose references it takes, so moving a line up
// may dereference a null pointer.
AppServices::AppServices(std::unique_ptr<AppDatabase> database, ThemeMode initialTheme, AppLanguage initialLanguage,
                         std::unique_ptr<SecretStore> secrets, QObject *parent)
    : QObject(parent), m_database(std::move(database)), m_secrets(std::move(secrets)), m_initialTheme(initialTheme),
      m_initialLanguage(initialLanguage)
{
    m_links = std::make_unique<LinkRepositorySqlite>(*m_database);
    m_categories = std::make_unique<CategoryRepositorySqlite>(*m_database);
    m_settings = std::make_unique<SettingsRepositorySqlite>(*m_database);
    m_viewPreferences = std::make_unique<ViewPreferenceRepositorySqlite>(*m_database);
    m_startupTask = new StartupTask(this);
    m_pendingCapture = new PendingCaptureController(this);

    // Favicons are cached beside the library file.
    const QString faviconFolder = QDir(DataDirectory::pathOrEmpty()).filePath(QStringLiteral("favicons"));
    m_faviconFolder = faviconFolder;
    m_metadata = new HttpMetadataService(faviconFolder, HttpMetadataService::defaultTimeout, this);
    LinkRepository *links = m_links.get();
    // The lambda keeps a raw pointer to the link repository, so the maintenance object must go
    // before m_links does; the destructor keeps to that.
    m_faviconMaintenance = std::make_unique<FaviconMaintenance>(
        [links]() -> QCoro::Task<QSet<QString>> { co_return co_await links->referencedFaviconPaths(); },
        FaviconCache(faviconFolder));
    FaviconMaintenance *maintenance = m_faviconMaintenance.get();
    m_faviconSweep = [maintenance] { return maintenance->sweep(); };

    // Reads m_localChange at the moment of the call, not now. The link and category services are
    // built before the sync scheduler exists, so they get this wrapper and the real callback is
    // set at the end of the constructor. While it is empty, a local change does nothing.
    const auto localChange = [this] {
        if (m_localChange)
            m_localChange();
    };
    m_linkService = std::make_unique<LinkService>(*m_database, *m_links, *m_categories, systemUtcNow, uuidV4,
                                                  localChange);
    m_categoryService = std::make_unique<CategoryService>(*m_database, *m_categories, *m_links, systemUtcNow,
                                                          uuidV4, localChange);
    m_viewPreferencesController = new ViewPreferencesController(*m_settings, *m_viewPreferences, this);
    ViewPreferencesController *preferences = m_viewPreferencesController;
    m_startupTask->addWarmUp([preferences] { return preferences->ensureLoaded(); });

    m_trash = std::make_unique<TrashService>(*m_database, *m_categories, *m_links, *m_viewPreferences);
    m_bulkActions = std::make_unique<BulkActionService>(*m_database);
    m_duplicateMerge = std::make_unique<DuplicateMergeService>(*m_database);
    m_searchQuery = std::make_unique<SearchQuery>(*m_categories, *m_links);
    m_searchIndexPreparation = std::make_unique<SearchIndexPreparation>(*m_database);
    m_categorySuggestions = new CategorySuggestionService(*m_categories, *m_links, this);
    m_selections = new SelectionControllers(this);
    m_recentSearches = new RecentSearchesController(*m_settings, this);
    m_authenticator = new DeviceAuthenticator(PamServiceConfig::fromBuild(), this);
    m_appLock = new AppLockController(*m_settings, *m_authenticator, this);
    m_visibilityListener = new AppVisibilityListener(*m_appLock, this);
    m_visibilityListener->attachToApplication();
    m_firstRun = new FirstRunController(*m_settings, this);

    m_startupTask->addBackgroundStep([this] { return purgeTrashAtStartup(); });
    m_startupTask->addBackgroundStep([this] { return m_recentSearches->load(); });
    m_startupTask->addWarmUp([this] { return m_firstRun->load(); });
    m_startupTask->addWarmUp([this] { return m_appLock->load(); });
    m_themeMode = new ThemeModeController(*m_settings, initialTheme, this);
    m_locale = new LocaleController(*m_settings, initialLanguage, this);
    m_listDensity = new ListDensityController(*m_settings, this);
    // The app lock and the capture sources feed these two.
    m_lockStatus = new AppLockStatus(this);
    m_captureStatus = new PendingCaptureStatus(this);
    // The router follows the waiting capture.
    PendingCaptureStatus *captureStatus = m_captureStatus;
    PendingCaptureController *capture = m_pendingCapture;
    // The status object is the connection's context, so Qt drops the connection if either side is
    // destroyed and the lambda never runs on a dead status.
    connect(capture, &PendingCaptureController::changed, captureStatus,
            [captureStatus, capture] { captureStatus->setPending(capture->hasPending()); });
    m_router = new Router(this);
    m_router->setSources(m_startupTask, m_lockStatus, m_captureStatus);
    // The router follows the app lock.
    AppLockStatus *lockStatus = m_lockStatus;
    AppLockController *lock = m_appLock;
    // Copies the lock state on each change only. Until the controller first signals, the status
    // keeps its initial false; a repeated signal with the same value stops in setLocked and does
    // not reach the router.
    connect(lock, &AppLockController::lockedChanged, lockStatus,
            [lockStatus, lock] { lockStatus->setLocked(lock->isLocked()); });

    m_urlLauncher = std::make_unique<DesktopUrlLauncher>();
    m_backup = std::make_unique<BackupService>(*m_database);
    m_bookmarkImport = std::make_unique<BookmarkImportService>(*m_database, *m_categories, *m_links,
                                                               BookmarkImportService::Clock(),
                                                               BookmarkImportService::IdGenerator(), faviconCache());
    m_bookmarkExport = std::make_unique<BookmarkExportService>(*m_database);
    // A copy of the library a day, in "backups" beside the library file. Its
    // checks start once the start-up is done, so they never delay it.
    if (const QString dataFolder = DataDirectory::pathOrEmpty(); !dataFolder.isEmpty()) {
        BackupService *backup = m_backup.get();
        // The scheduler calls the backup service through a raw pointer and so must be deleted
        // before it. With an empty data folder, neither the scheduler nor its start-up step is
        // created.
        m_dailyBackups = new DailyBackupScheduler(DailyBackupFolder::inDataFolder(dataFolder),
                                                  [backup](QString path) { return backup->exportBackupTo(std::move(path)); },
                                                  {}, this);
        DailyBackupScheduler *daily = m_dailyBackups;
        // The step ends as soon as start() returns, so the start-up task does not wait for a
        // backup to be written.
        m_startupTask->addBackgroundStep([daily]() -> QCoro::Task<> {
            daily->start();
            co_return;
        });
    }

    // Drive sync: the OAuth client comes from the build, Google's addresses
    // from the environment when it points them elsewhere.
    const GoogleConfig google = GoogleConfig::fromBuild();
    // A store passed in by the caller wins; the keychain is used only when null was given. This
    // has to be settled before the sign-in object takes its reference on the next line.
    if (!m_secrets)
        m_secrets = std::make_unique<KeychainSecretStore>();
    m_driveAuth = new DesktopDriveAuth(google, *m_secrets, *m_urlLauncher, this);
    m_driveSync = std::make_unique<DriveSyncService>(*m_driveAuth, google.driveBaseUrl, *m_backup, *m_database,
                                                     *m_links, *m_categories, *m_settings);
    m_syncController = new SyncController(*m_driveAuth, *m_driveSync, *m_settings, this);
    SyncController *controller = m_syncController;
    m_syncScheduler = new SyncScheduler([controller] { return controller->syncAfterLocalChange(); },
                                        SyncScheduler::defaultDelayMs, this);
    SyncScheduler *scheduler = m_syncScheduler;
    // A created link or category asks for an automatic sync a little later.
    setLocalChangeCallback([scheduler] { scheduler->scheduleAfterLocalChange(); });
    // A pull replaced the library: everything read from it at start-up is
    // read again.
    connect(m_syncController, &SyncController::libraryReplaced, this, [this] { reloadAfterRestore(); });
    m_startupTask->addBackgroundStep([controller] { return controller->autoSyncOnLaunch(); });
    // Start-up steps are registered here as their services arrive: the trash
    // purge and favicon sweep and the automatic sync in the background; the
    // view preferences, first-run flag and app-lock state as warm-ups.
}

// Deletes the QObject children by hand instead of leaving them to Qt. The base class would delete
// them only after the unique_ptr members are gone, leaving them with references to destroyed
// repositories. An explicit delete also removes the child from its parent, so it is not deleted
// twice.
AppServices::~AppServices()
{
    // Services first, then the database they write through.
    delete m_router;
    m_router = nullptr;
    // Its queued steps capture this object and raw service pointers, so it goes before the
    // services they call.
    delete m_startupTask;
    m_startupTask = nullptr;
    // The callback holds a raw pointer to the scheduler deleted just below. Once it is cleared, a
    // late local change finds it empty and does nothing.
    m_localChange = nullptr;
    m_syncScheduler->dispose();
    // The sync chain goes in reverse order of construction: the scheduler calls the controller,
    // the controller uses the sync service and sign-in, the sync service uses the sign-in, and the
    // sign-in uses the secret store.
    delete m_syncScheduler;
    delete m_syncController;
    m_driveSync.reset();
    delete m_driveAuth;
    m_secrets.reset();
    m_bookmarkImport.reset();
    m_bookmarkExport.reset();
    // Before the backup service, which its callback calls.
    delete m_dailyBackups;
    m_dailyBackups = nullptr;
    m_backup.reset();
    m_faviconMaintenance.reset();
    m_sortedLinks.clear();
    delete m_categoryCounts;
    m_categoryCounts = nullptr;
    delete m_viewPreferencesController;
    m_viewPreferencesController = nullptr;
    m_categoryService.reset();
    m_linkService.reset();
    // The listener refers to the app lock, and the app lock to the authenticator and the settings,
    // hence this order.
    delete m_visibilityListener;
    delete m_appLock;
    delete m_authenticator;
    delete m_firstRun;
    delete m_recentSearches;
    delete m_selections;
    m_searchQuery.reset();
    m_searchIndexPreparation.reset();
    delete m_categorySuggestions;
    m_categorySuggestions = nullptr;
    m_bulkActions.reset();
    m_duplicateMerge.reset();
    m_trash.reset();
    delete m_themeMode;
    m_themeMode = nullptr;
    delete m_locale;
    m_locale = nullptr;
    delete m_listDensity;
    m_listDensity = nullptr;
    // The repositories go only now, when the objects built on them are gone, and the database they
    // share goes last.
    m_viewPreferences.reset();
    m_settings.reset();
    m_categories.reset();
    m_links.reset();
    m_database.reset();
}

// Shares one sorted list per category for as long as somebody holds it. Two callers asking for the
// same id get the same object; once both let go, the next call builds a new one.
std::shared_ptr<SortedCategoryLinks> AppServices::sortedLinksOf(const QString &categoryId)
{
    // An unknown id yields an empty weak pointer, which locks to null just as an expired one does,
    // so both cases fall through to creation.
    if (auto existing = m_sortedLinks.value(categoryId).lock())
        return existing;
    // Dropped keys are swept here rather than from the deleter, which may run
    // after this object is gone.
    for (auto it = m_sortedLinks.begin(); it != m_sortedLinks.end();) {
        // erase() already returns the following entry, so the iterator is advanced only when the
        // entry stays.
        if (it->expired())
            it = m_sortedLinks.erase(it);
        else
            ++it;
    }
    auto created = std::make_shared<SortedCategoryLinks>(*m_links, *m_viewPreferencesController, categoryId);
    // The map keeps a weak reference; the returned pointer is the only owner, and the list is
    // freed when the last caller drops it.
    m_sortedLinks.insert(categoryId, created);
    return created;
}

CategoryCountsMap &AppServices::categoryCounts()
{
    // Built on first request, so a run that never asks for counts does not create it. This object
    // keeps ownership of the result.
    if (!m_categoryCounts)
        m_categoryCounts = new CategoryCountsMap(*m_links, *m_categories, this);
    return *m_categoryCounts;
}

QCoro::Task<> AppServices::reloadAfterRestore()
{
    // The signal handler that starts this does not wait for it, so the object may be destroyed
    // during any suspension. The pointer then turns null, and the check after each step stops
    // before a member is touched.
    QPointer<AppServices> self(this);
    // Each holder re-reads its stored value; one that fails keeps its own.
    const auto quietly = [](QCoro::Task<> task) -> QCoro::Task<> {
        // Swallows the failure of one step so that the later ones still run: if the language
        // cannot be reloaded, the list density and the rest are.
        try {
            co_await task;
        } catch (...) {
        }
    };
    // In this order: the window's look first, then what the screens read.
    const std::function<QCoro::Task<>()> steps[] = {
        [this] { return m_themeMode->reload(); },
        [this] { return m_locale->reload(); },
        [this] { return m_listDensity->reload(); },
        [this] { return m_viewPreferencesController->reload(); },
        [this] { return m_appLock->load(); },
        [this] { return m_firstRun->load(); },
    };
    // One at a time: the next step is not even created until the previous one has finished, which
    // keeps the order above.
    for (const auto &step : steps) {
        auto running = quietly(step());
        co_await running;
        if (!self)
            co_return;
    }
    if (!m_faviconSweep)
        co_return;
    // Runs after the replacement, so the referenced favicon paths it asks for are those of the new
    // library. Its result is ignored and a failure leaves the reload as done.
    auto sweep = m_faviconSweep();
    try {
        co_await sweep;
    } catch (...) {
    }
}

QCoro::Task<> AppServices::purgeTrashAtStartup()
{
    const int purged = co_await m_trash->purgeExpired();
    // The sweep is worth running only if links may have gone: with 0 purged it is skipped, with 3
    // it runs. Unlike in sweepFavicons(), an exception here passes on to whoever awaits the step.
    if (purged > 0 && m_faviconSweep) {
        // The copy lives in the coroutine's frame, so the callable stays valid across the
        // suspension whatever happens to the member.
        FaviconSweep sweep = m_faviconSweep;
        co_await sweep();
    }
}

// Never throws a sweep's failure at the caller: 0 comes back when no sweep is set, when it failed,
// and when the sweep itself reports 0.
QCoro::Task<int> AppServices::sweepFavicons()
{
    if (!m_faviconSweep)
        co_return 0;
    FaviconSweep sweep = m_faviconSweep;
    try {
        auto sweeping = sweep();
        // Awaited inside the try block, because an exception from the sweep surfaces at the
        // co_await and not where the task is created.
        co_return co_await sweeping;
    } catch (...) {
    }
    co_return 0;
}
