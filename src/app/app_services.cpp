#include "app/app_services.h"

#include "core/platform/url_launcher.h"
#include "features/backup/application/backup_service.h"
#include "features/sync/application/desktop_drive_auth.h"
#include "features/sync/application/drive_sync_service.h"
#include "features/sync/application/sync_controller.h"
#include "features/sync/application/sync_scheduler.h"
#include "features/sync/data/google_config.h"
#include "features/sync/data/keychain_secret_store.h"

AppServices::AppServices(std::unique_ptr<AppDatabase> database, ThemeMode initialTheme, AppLanguage initialLanguage,
                         QObject *parent)
    : QObject(parent), m_database(std::move(database)), m_initialTheme(initialTheme),
      m_initialLanguage(initialLanguage)
{
    m_links = std::make_unique<LinkRepositorySqlite>(*m_database);
    m_categories = std::make_unique<CategoryRepositorySqlite>(*m_database);
    m_settings = std::make_unique<SettingsRepositorySqlite>(*m_database);
    m_viewPreferences = std::make_unique<ViewPreferenceRepositorySqlite>(*m_database);
    m_startupTask = new StartupTask(this);
    m_urlLauncher = std::make_unique<DesktopUrlLauncher>();
    m_backup = std::make_unique<BackupService>(*m_database);

    // Drive sync: the OAuth client comes from the build, Google's addresses
    // from the environment when it points them elsewhere.
    const GoogleConfig google = GoogleConfig::fromBuild();
    m_secrets = std::make_unique<KeychainSecretStore>();
    m_driveAuth = new DesktopDriveAuth(google, *m_secrets, *m_urlLauncher, this);
    m_driveSync = std::make_unique<DriveSyncService>(*m_driveAuth, google.driveBaseUrl, *m_backup, *m_database,
                                                     *m_links, *m_categories, *m_settings);
    m_syncController = new SyncController(*m_driveAuth, *m_driveSync, *m_settings, this);
    SyncController *controller = m_syncController;
    m_syncScheduler = new SyncScheduler([controller] { return controller->syncAfterLocalChange(); },
                                        SyncScheduler::defaultDelayMs, this);
    m_startupTask->addBackgroundStep([controller] { return controller->autoSyncOnLaunch(); });
    // Start-up steps are registered here as their services arrive: the trash
    // purge and favicon sweep and the automatic sync in the background; the
    // view preferences, first-run flag and app-lock state as warm-ups.
}

AppServices::~AppServices()
{
    // Services first, then the database they write through.
    delete m_startupTask;
    m_startupTask = nullptr;
    m_syncScheduler->dispose();
    delete m_syncScheduler;
    delete m_syncController;
    m_driveSync.reset();
    delete m_driveAuth;
    m_secrets.reset();
    m_backup.reset();
    m_viewPreferences.reset();
    m_settings.reset();
    m_categories.reset();
    m_links.reset();
    m_database.reset();
}
