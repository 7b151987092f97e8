#include "app/app_services.h"

#include "core/storage/data_directory.h"

#include <QDir>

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
    m_pendingCapture = new PendingCaptureController(this);

    // Favicons are cached beside the library file.
    const QString faviconFolder = QDir(DataDirectory::pathOrEmpty()).filePath(QStringLiteral("favicons"));
    m_metadata = new HttpMetadataService(faviconFolder, HttpMetadataService::defaultTimeout, this);
    LinkRepository *links = m_links.get();
    m_faviconMaintenance = std::make_unique<FaviconMaintenance>(
        [links]() -> QCoro::Task<QSet<QString>> { co_return co_await links->referencedFaviconPaths(); },
        FaviconCache(faviconFolder));
    // Start-up steps are registered here as their services arrive: the trash
    // purge and favicon sweep and the automatic sync in the background; the
    // view preferences, first-run flag and app-lock state as warm-ups.
}

AppServices::~AppServices()
{
    // Services first, then the database they write through.
    delete m_startupTask;
    m_startupTask = nullptr;
    m_faviconMaintenance.reset();
    m_viewPreferences.reset();
    m_settings.reset();
    m_categories.reset();
    m_links.reset();
    m_database.reset();
}
