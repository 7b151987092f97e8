#pragma once

#include "app/startup_settings.h"
#include "app/startup_task.h"
#include "core/database/app_database.h"
#include "features/categories/data/category_repository_sqlite.h"
#include "features/links/data/link_repository_sqlite.h"
#include "features/settings/data/settings_repository.h"
#include "features/view_preferences/data/view_preference_repository.h"

class BackupService;
class DesktopDriveAuth;
class DriveSyncService;
class SecretStore;
class SyncController;
class SyncScheduler;
class UrlLauncher;

#include <QObject>
#include <memory>

// The composition root: every store, service and state holder, created once
// per run over one database object and shared by all screens.
class AppServices : public QObject {
    Q_OBJECT
public:
    AppServices(std::unique_ptr<AppDatabase> database, ThemeMode initialTheme, AppLanguage initialLanguage,
                QObject *parent = nullptr);
    ~AppServices() override;

    AppDatabase &database() { return *m_database; }
    LinkRepository &links() { return *m_links; }
    CategoryRepository &categories() { return *m_categories; }
    SettingsRepository &settings() { return *m_settings; }
    ViewPreferenceRepository &viewPreferences() { return *m_viewPreferences; }
    StartupTask &startupTask() { return *m_startupTask; }
    UrlLauncher &urlLauncher() { return *m_urlLauncher; }
    BackupService &backup() { return *m_backup; }
    DesktopDriveAuth &driveAuth() { return *m_driveAuth; }
    DriveSyncService &driveSync() { return *m_driveSync; }
    SyncController &syncController() { return *m_syncController; }
    SyncScheduler &syncScheduler() { return *m_syncScheduler; }

    ThemeMode initialTheme() const { return m_initialTheme; }
    AppLanguage initialLanguage() const { return m_initialLanguage; }

private:
    std::unique_ptr<AppDatabase> m_database;
    std::unique_ptr<LinkRepositorySqlite> m_links;
    std::unique_ptr<CategoryRepositorySqlite> m_categories;
    std::unique_ptr<SettingsRepositorySqlite> m_settings;
    std::unique_ptr<ViewPreferenceRepositorySqlite> m_viewPreferences;
    std::unique_ptr<UrlLauncher> m_urlLauncher;
    std::unique_ptr<BackupService> m_backup;
    std::unique_ptr<SecretStore> m_secrets;
    DesktopDriveAuth *m_driveAuth = nullptr;
    std::unique_ptr<DriveSyncService> m_driveSync;
    SyncController *m_syncController = nullptr;
    SyncScheduler *m_syncScheduler = nullptr;
    StartupTask *m_startupTask = nullptr;
    ThemeMode m_initialTheme;
    AppLanguage m_initialLanguage;
};
