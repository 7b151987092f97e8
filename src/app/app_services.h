#pragma once

#include "app/app_lock_status.h"
#include "app/pending_capture_status.h"
#include "app/router.h"
#include "features/settings/domain/theme_and_language.h"
#include "app/startup_task.h"
#include "features/app_lock/application/app_lock_controller.h"
#include "core/database/app_database.h"
#include "features/capture/application/pending_capture_controller.h"
#include "features/capture/data/http_metadata_service.h"
#include "features/categories/data/category_repository_sqlite.h"
#include "features/organization/application/category_suggestion_service.h"
#include "features/organization/application/favicon_maintenance.h"
#include "features/categories/application/category_counts_map.h"
#include "features/categories/application/category_service.h"
#include "features/categories/data/category_repository_sqlite.h"
#include "features/links/application/link_service.h"
#include "features/links/application/sorted_category_links.h"
#include "features/links/data/link_repository_sqlite.h"
#include "features/settings/application/locale_controller.h"
#include "features/settings/application/list_density_controller.h"
#include "features/settings/application/theme_mode_controller.h"
#include "features/settings/data/settings_repository.h"
#include "features/view_preferences/application/view_preferences_controller.h"
#include "features/sync/data/secret_store.h"
#include "features/view_preferences/data/view_preference_repository.h"

#include <QHash>
#include <QCoroTask>
#include <functional>

class AppLockController;
class BackupService;
class DailyBackupScheduler;
class BookmarkImportService;
class BookmarkExportService;
class DesktopDriveAuth;
class DriveSyncService;
class SyncController;
class SyncScheduler;
class UrlLauncher;
class AppVisibilityListener;
class BulkActionService;
class DuplicateMergeService;
class DeviceAuthenticator;
class FirstRunController;
class RecentSearchesController;
class SearchIndexPreparation;
class SearchQuery;
class SelectionControllers;
class TrashService;

#include <QObject>
#include <functional>
#include <memory>

// The composition root: every store, service and state holder, created once
// per run over one database object and shared by all screens.
class AppServices : public QObject {
    Q_OBJECT
public:
    // `secrets` keeps the Drive sign-in; null means the system keychain.
    AppServices(std::unique_ptr<AppDatabase> database, ThemeMode initialTheme, AppLanguage initialLanguage,
                std::unique_ptr<SecretStore> secrets = nullptr, QObject *parent = nullptr);
    ~AppServices() override;

    AppDatabase &database() { return *m_database; }
    LinkRepository &links() { return *m_links; }
    CategoryRepository &categories() { return *m_categories; }
    SettingsRepository &settings() { return *m_settings; }
    ViewPreferenceRepository &viewPreferences() { return *m_viewPreferences; }
    StartupTask &startupTask() { return *m_startupTask; }
    UrlLauncher &urlLauncher() { return *m_urlLauncher; }
    BackupService &backup() { return *m_backup; }
    // The automatic daily copies of the library; null when the library has no folder.
    DailyBackupScheduler *dailyBackups() { return m_dailyBackups; }
    BookmarkImportService &bookmarkImport() { return *m_bookmarkImport; }
    BookmarkExportService &bookmarkExport() { return *m_bookmarkExport; }
    DesktopDriveAuth &driveAuth() { return *m_driveAuth; }
    DriveSyncService &driveSync() { return *m_driveSync; }
    SyncController &syncController() { return *m_syncController; }
    SyncScheduler &syncScheduler() { return *m_syncScheduler; }
    PendingCaptureController &pendingCapture() { return *m_pendingCapture; }
    MetadataService &metadata() { return *m_metadata; }
    FaviconMaintenance &faviconMaintenance() { return *m_faviconMaintenance; }
    // The icon folder of this library; usable for the whole life of the services.
    FaviconCache faviconCache() const { return FaviconCache(m_faviconFolder); }
    CategorySuggestionService &categorySuggestions() { return *m_categorySuggestions; }
    LinkService &linkService() { return *m_linkService; }
    CategoryService &categoryService() { return *m_categoryService; }
    // Subscribes on first use, so nothing is queried before the start-up read.
    CategoryCountsMap &categoryCounts();
    ViewPreferencesController &viewPreferencesController() { return *m_viewPreferencesController; }
    // The sorted links of a category, shared while someone holds them.
    std::shared_ptr<SortedCategoryLinks> sortedLinksOf(const QString &categoryId);

    // Called after every locally created link or category (the sync
    // scheduler's trigger); empty until the sync feature sets it.
    void setLocalChangeCallback(std::function<void()> callback) { m_localChange = std::move(callback); }
    TrashService &trash() { return *m_trash; }
    BulkActionService &bulkActions() { return *m_bulkActions; }
    DuplicateMergeService &duplicateMerge() { return *m_duplicateMerge; }
    SelectionControllers &selections() { return *m_selections; }
    SearchQuery &searchQuery() { return *m_searchQuery; }
    SearchIndexPreparation &searchIndexPreparation() { return *m_searchIndexPreparation; }
    RecentSearchesController &recentSearches() { return *m_recentSearches; }
    DeviceAuthenticator &authenticator() { return *m_authenticator; }
    AppLockController &appLock() { return *m_appLock; }
    AppVisibilityListener &visibilityListener() { return *m_visibilityListener; }
    FirstRunController &firstRun() { return *m_firstRun; }

    // The favicon sweep that follows a start-up purge which removed anything.
    // Set by whoever creates the favicon maintenance; answers the number of
    // files deleted.
    using FaviconSweep = std::function<QCoro::Task<int>()>;
    void setFaviconSweep(FaviconSweep sweep) { m_faviconSweep = std::move(sweep); }
    // The same sweep for screens that delete records for good; never raises
    // (answers 0 when it fails or none is set).
    QCoro::Task<int> sweepFavicons();
    // After a restore or a pull replaced the library: theme, language, view
    // choices, the app lock and the first-run flag take the restored values,
    // then the icon folder is swept. Never raises; a failed reload keeps
    // what is shown.
    QCoro::Task<> reloadAfterRestore();
    ThemeModeController &themeMode() { return *m_themeMode; }
    LocaleController &locale() { return *m_locale; }
    ListDensityController &listDensity() { return *m_listDensity; }
    AppLockStatus &lockStatus() { return *m_lockStatus; }
    PendingCaptureStatus &captureStatus() { return *m_captureStatus; }
    Router &router() { return *m_router; }

    ThemeMode initialTheme() const { return m_initialTheme; }
    AppLanguage initialLanguage() const { return m_initialLanguage; }

private:
    std::unique_ptr<AppDatabase> m_database;
    std::unique_ptr<LinkRepositorySqlite> m_links;
    std::unique_ptr<CategoryRepositorySqlite> m_categories;
    std::unique_ptr<SettingsRepositorySqlite> m_settings;
    std::unique_ptr<ViewPreferenceRepositorySqlite> m_viewPreferences;
    std::function<void()> m_localChange;
    std::unique_ptr<LinkService> m_linkService;
    std::unique_ptr<CategoryService> m_categoryService;
    CategoryCountsMap *m_categoryCounts = nullptr;
    ViewPreferencesController *m_viewPreferencesController = nullptr;
    QHash<QString, std::weak_ptr<SortedCategoryLinks>> m_sortedLinks;
    std::unique_ptr<UrlLauncher> m_urlLauncher;
    std::unique_ptr<BackupService> m_backup;
    DailyBackupScheduler *m_dailyBackups = nullptr;
    std::unique_ptr<BookmarkImportService> m_bookmarkImport;
    std::unique_ptr<BookmarkExportService> m_bookmarkExport;
    std::unique_ptr<SecretStore> m_secrets;
    DesktopDriveAuth *m_driveAuth = nullptr;
    std::unique_ptr<DriveSyncService> m_driveSync;
    SyncController *m_syncController = nullptr;
    SyncScheduler *m_syncScheduler = nullptr;
    StartupTask *m_startupTask = nullptr;
    PendingCaptureController *m_pendingCapture = nullptr;
    HttpMetadataService *m_metadata = nullptr;
    std::unique_ptr<FaviconMaintenance> m_faviconMaintenance;
    CategorySuggestionService *m_categorySuggestions = nullptr;
    std::unique_ptr<TrashService> m_trash;
    std::unique_ptr<BulkActionService> m_bulkActions;
    std::unique_ptr<DuplicateMergeService> m_duplicateMerge;
    std::unique_ptr<SearchQuery> m_searchQuery;
    std::unique_ptr<SearchIndexPreparation> m_searchIndexPreparation;
    SelectionControllers *m_selections = nullptr;
    RecentSearchesController *m_recentSearches = nullptr;
    DeviceAuthenticator *m_authenticator = nullptr;
    AppLockController *m_appLock = nullptr;
    AppVisibilityListener *m_visibilityListener = nullptr;
    FirstRunController *m_firstRun = nullptr;
    FaviconSweep m_faviconSweep;
    QString m_faviconFolder;

    QCoro::Task<> purgeTrashAtStartup();
    ThemeModeController *m_themeMode = nullptr;
    LocaleController *m_locale = nullptr;
    ListDensityController *m_listDensity = nullptr;
    AppLockStatus *m_lockStatus = nullptr;
    PendingCaptureStatus *m_captureStatus = nullptr;
    Router *m_router = nullptr;
    ThemeMode m_initialTheme;
    AppLanguage m_initialLanguage;
};
