#include "app/app_services.h"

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
    m_themeMode = new ThemeModeController(*m_settings, initialTheme, this);
    m_locale = new LocaleController(*m_settings, initialLanguage, this);
    // The app lock and the capture sources feed these two.
    m_lockStatus = new AppLockStatus(this);
    m_pendingCapture = new PendingCaptureStatus(this);
    m_router = new Router(this);
    m_router->setSources(m_startupTask, m_lockStatus, m_pendingCapture);
    m_viewOptions = new ViewOptionsModel(*m_viewPreferences, this);
    // Start-up steps are registered here as their services arrive: the trash
    // purge and favicon sweep and the automatic sync in the background; the
    // view preferences, first-run flag and app-lock state as warm-ups.
}

AppServices::~AppServices()
{
    // Services first, then the database they write through.
    delete m_viewOptions;
    m_viewOptions = nullptr;
    delete m_router;
    m_router = nullptr;
    delete m_startupTask;
    m_startupTask = nullptr;
    delete m_themeMode;
    m_themeMode = nullptr;
    delete m_locale;
    m_locale = nullptr;
    m_viewPreferences.reset();
    m_settings.reset();
    m_categories.reset();
    m_links.reset();
    m_database.reset();
}
