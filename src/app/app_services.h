#pragma once

#include "app/app_lock_status.h"
#include "app/pending_capture_status.h"
#include "app/router.h"
#include "app/startup_settings.h"
#include "app/startup_task.h"
#include "core/controls/view_options_model.h"
#include "core/database/app_database.h"
#include "features/categories/data/category_repository_sqlite.h"
#include "features/links/data/link_repository_sqlite.h"
#include "features/settings/application/locale_controller.h"
#include "features/settings/application/theme_mode_controller.h"
#include "features/settings/data/settings_repository.h"
#include "features/view_preferences/data/view_preference_repository.h"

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
    ThemeModeController &themeMode() { return *m_themeMode; }
    LocaleController &locale() { return *m_locale; }
    AppLockStatus &lockStatus() { return *m_lockStatus; }
    PendingCaptureStatus &pendingCapture() { return *m_pendingCapture; }
    Router &router() { return *m_router; }
    ViewOptionsModel &viewOptions() { return *m_viewOptions; }

    ThemeMode initialTheme() const { return m_initialTheme; }
    AppLanguage initialLanguage() const { return m_initialLanguage; }

private:
    std::unique_ptr<AppDatabase> m_database;
    std::unique_ptr<LinkRepositorySqlite> m_links;
    std::unique_ptr<CategoryRepositorySqlite> m_categories;
    std::unique_ptr<SettingsRepositorySqlite> m_settings;
    std::unique_ptr<ViewPreferenceRepositorySqlite> m_viewPreferences;
    StartupTask *m_startupTask = nullptr;
    ThemeModeController *m_themeMode = nullptr;
    LocaleController *m_locale = nullptr;
    AppLockStatus *m_lockStatus = nullptr;
    PendingCaptureStatus *m_pendingCapture = nullptr;
    Router *m_router = nullptr;
    ViewOptionsModel *m_viewOptions = nullptr;
    ThemeMode m_initialTheme;
    AppLanguage m_initialLanguage;
};
