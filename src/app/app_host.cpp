#include "app/app_host.h"

#include "core/platform/file_dialogs.h"

#include "app/app_translations.h"
#include "core/platform/file_portal.h"
#include "app/feature_contexts.h"
#include "core/context/engine_context.h"
#include "core/l10n/ui_language.h"
#include "core/controls/app_messages.h"
#include "core/storage/data_directory.h"
#include "core/storage/library_lock.h"
#include "core/theme/theme.h"
#include "features/app_lock/application/app_visibility_listener.h"
#include "features/backup/data/daily_backup_folder.h"
#include "features/search/application/search_index_preparation.h"
#include "features/settings/application/locale_codes.h"
#include "features/settings/domain/settings_keys.h"

#include <utility>
#include <QGuiApplication>
#include <QJSEngine>
#include <QQmlEngine>
#include <QPalette>
#include <QQuickWindow>
#include <sqlite3.h>

namespace {
AppHost *s_instance = nullptr;
constexpr int kLibraryLockWaitMs = 8000;

AppHost::FailureKind kindOf(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const LibraryDamagedError &) {
        return AppHost::Damaged;
    } catch (const NewerLibraryError &) {
        return AppHost::NewerVersion;
    } catch (...) {
        return AppHost::Unreachable;
    }
}

// An exception_ptr gives up its content only by being rethrown and caught. It must not be null
// here, which holds because bootstrap calls this only after a failure was stored.
QString describe(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const std::exception &ex) {
        return QString::fromUtf8(ex.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}
} // namespace

AppHost::AppHost(QObject *parent) : QObject(parent)
{
    m_factory = [] {
        // The window holds the library's writer lock for as long as the
        // library is open, so quillbox-cli never replaces or adds records
        // behind its back. Taken on the database thread, where the file is
        // opened: a command that is still writing delays the start a little
        // instead of the two writing at once.
        auto lock = std::make_shared<std::unique_ptr<LibraryLock>>();
        return std::make_unique<AppDatabase>([lock] {
            const QString path = DataDirectory::databaseFilePath();
            if (!*lock) {
                *lock = LibraryLock::acquire(DataDirectory::path(), kLibraryLockWaitMs);
                if (!*lock)
                    throw DatabaseError(SQLITE_BUSY, "quillbox-cli is changing this library; try again when it "
                                                     "has finished: " + path.toStdString());
            }
            return path;
        });
    };
    m_theme = new Theme(this);
    Theme::setInstance(m_theme);
    m_messages = new AppMessages(this);
    AppMessages::setInstance(m_messages);
    m_fileDialogs = new FileDialogs(this);
    FileDialogs::setInstance(m_fileDialogs);
    // The desktop's own dialogs, where there is a desktop to show them on.
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        m_fileDialogs->setPortal(new FilePortal(m_fileDialogs));
    updateTheme();
    updateLanguage();
}

// After this body the services go first, as a member, and the theme, messages and dialogs later,
// as QObject children.
AppHost::~AppHost()
{
    // The screens let go of the services before they are destroyed.
    FeatureContexts::provide(m_engine, nullptr);
    if (s_instance == this)
        s_instance = nullptr;
}

// QML receives the object registered through setInstance, so that call must come before QML first
// uses the singleton.
AppHost *AppHost::create(QQmlEngine *engine, QJSEngine *)
{
    Q_ASSERT(s_instance);
    s_instance->setEngine(engine);
    // Without this the QML engine could count the object as its own and delete it.
    QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
    return s_instance;
}

void AppHost::setInstance(AppHost *host)
{
    s_instance = host;
}

AppHost *AppHost::instance()
{
    return s_instance;
}

void AppHost::closeQuietly(AppDatabase *database)
{
    if (!database)
        return;
    try {
        database->close();
    } catch (...) {
    }
}

QString AppHost::dataDirectoryOrNull()
{
    return DataDirectory::pathOrEmpty();
}

QCoro::Task<> AppHost::bootstrap()
{
    if (m_busy)
        co_return;
    m_busy = true;
    std::unique_ptr<AppDatabase> db;
    std::exception_ptr failure;
    SettingsMap settings;
    try {
        db = m_factory();
        // The search index waits for the first frame (see setWindow()).
        db->deferSearchIndex();
        // The first statement: resolves the folder, opens or creates the file
        // and brings its schema up to date.
        SettingsRepositorySqlite store(*db);
        settings = co_await store.getAll();
        // Whatever the services and screens ask of the library from here
        // runs after the first frame (see startAfterFirstFrame()).
        if ((m_window || m_holdUntilFirstFrame) && !m_firstFrameDrawn)
            db->holdJobs();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        closeQuietly(db.get());
        db.reset();
        FeatureContexts::provide(m_engine, nullptr);
        m_services.reset();
        showFailure(kindOf(failure), describe(failure));
        // The browser waiting for a capture learns that it cannot be saved
        // now; the failure screen says why.
        if (m_captureToShow && m_captureToShow->requestId)
            emit captureAnswered(m_captureToShow->requestId,
                                 CaptureAnswer{CaptureAnswer::Status::Error, {},
                                               tr("Quillbox could not open its library.")});
        m_captureToShow.reset();
    } else {
        auto value = [&](const QString &key) -> std::optional<QString> {
            auto it = settings.constFind(key);
            return it == settings.constEnd() ? std::nullopt : std::optional<QString>(*it);
        };
        m_services = std::make_unique<AppServices>(std::move(db), themeModeFromSetting(value(SettingsKeys::themeMode)),
                                                   languageFromSetting(value(SettingsKeys::language)),
                                                   m_secretStoreFactory ? m_secretStoreFactory() : nullptr);
        m_errorText.clear();
        m_location.clear();
        m_backupsLocation.clear();
        m_failureKind = Unreachable;
        m_state = Running;
        connectControllers();
        connect(&m_services->database(), &AppDatabase::damaged, this, &AppHost::libraryDamaged);
        if (m_window)
            m_services->visibilityListener().watchWindow(m_window);
        if (m_sessionAway)
            m_services->visibilityListener().sessionAwayChanged(true);
        FeatureContexts::provide(m_engine, m_services.get());
        m_services->startupTask().start();
        startAfterFirstFrame();
        connect(&m_services->pendingCapture(), &PendingCaptureController::answered, this,
                &AppHost::captureAnswered);
        if (m_captureToShow)
            m_services->pendingCapture().set(*std::exchange(m_captureToShow, std::nullopt));
    }
    m_busy = false;
    updateTheme();
    updateLanguage();
    emit stateChanged();
    emit bootstrapFinished();
}

void AppHost::showFailure(FailureKind kind, const QString &errorText)
{
    m_failureKind = kind;
    m_errorText = errorText;
    m_location = dataDirectoryOrNull();
    m_backupsLocation = m_location.isEmpty() ? QString() : DailyBackupFolder::inDataFolder(m_location);
    m_state = Failed;
}

void AppHost::libraryDamaged(const QString &description)
{
    if (m_state != Running)
        return;
    // The screens go; the services stay until "Try again", refusing every
    // statement, so nothing still running can reach the file.
    showFailure(Damaged, description);
    emit stateChanged();
}

void AppHost::firstFrameDrawn()
{
    if (m_firstFrameDrawn)
        return;
    m_firstFrameDrawn = true;
    startAfterFirstFrame();
}

// Work that no screen waits for starts once the window has shown something,
// so it never delays the first frame; a library opened again by "Try again"
// comes after that frame and starts it at once.
void AppHost::startAfterFirstFrame()
{
    if (!m_firstFrameDrawn || m_state != Running || !m_services)
        return;
    m_services->database().releaseJobs();
    m_services->database().checkIntegrityInBackground();
    m_services->searchIndexPreparation().check();
}

void AppHost::captureLink(const QString &url)
{
    if (url.isEmpty())
        return;
    show(PendingCapture{url});
}

void AppHost::captureFromBrowser(const BrowserCapture &capture, quint64 requestId)
{
    show(PendingCapture{capture.url, std::nullopt, capture.title, capture.description, requestId});
}

void AppHost::show(const PendingCapture &capture)
{
    if (m_state == Running && m_services) {
        m_services->pendingCapture().set(capture);
        return;
    }
    // The browser is not kept waiting on the failure screen.
    if (m_state == Failed && capture.requestId) {
        emit captureAnswered(capture.requestId, CaptureAnswer{CaptureAnswer::Status::Error, {},
                                                              tr("Quillbox could not open its library.")});
        return;
    }
    // Starting: the newest capture waits for the library; one it replaces
    // is answered as the waiting capture would be.
    if (m_captureToShow && m_captureToShow->requestId)
        emit captureAnswered(m_captureToShow->requestId, CaptureAnswer{CaptureAnswer::Status::Cancelled});
    m_captureToShow = capture;
}

void AppHost::retry()
{
    if (m_busy)
        return;
    // Services left behind by a library found damaged while running: they go
    // (and with them the library's lock) before the library opens again.
    if (m_services) {
        FeatureContexts::provide(m_engine, nullptr);
        AppServices *old = m_services.release();
        old->database().close();
        old->deleteLater();
    }
    m_state = Starting;
    emit stateChanged();
    bootstrap();
}

// Lightness runs from 0 to 255: a window colour of #202020 gives 32 and counts as dark, #F0F0F0
// gives 240 and counts as light.
bool AppHost::systemDark() const
{
    if (m_systemDark)
        return *m_systemDark;
    // Qt 6.4 has no colour-scheme hint; a dark window palette means a dark desktop.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

void AppHost::setSystemDark(std::optional<bool> dark)
{
    m_systemDark = dark;
    updateTheme();
}

bool AppHost::darkTheme() const
{
    const ThemeMode mode = m_services ? m_services->themeMode().mode() : ThemeMode::System;
    if (mode == ThemeMode::Dark)
        return true;
    if (mode == ThemeMode::Light)
        return false;
    return systemDark();
}

QString AppHost::language() const
{
    if (m_services)
        return m_services->locale().languageCode();
    return LocaleCodes::codeOf(LocaleCodes::resolveDeviceLanguage(LocaleCodes::systemPreferredLocales()));
}

bool AppHost::rightToLeft() const
{
    return language() == QLatin1String("ar");
}

void AppHost::setEngine(QQmlEngine *engine)
{
    if (engine == m_engine)
        return;
    // The new engine gets the language directly below, because updateLanguage returns early while
    // the code is unchanged.
    m_engine = engine;
    FeatureContexts::provide(engine, m_services.get());
    if (engine)
        EngineContext::obtain<UiLanguage>(engine)->setLanguage(language());
}

void AppHost::setWindow(QWindow *window)
{
    m_window = window;
    if (auto *quick = qobject_cast<QQuickWindow *>(window)) {
        connect(quick, &QQuickWindow::frameSwapped, this, [this] { firstFrameDrawn(); },
                Qt::SingleShotConnection);
    }
    if (m_services)
        m_services->visibilityListener().watchWindow(window);
}

void AppHost::windowComingBack()
{
    if (m_services)
        m_services->visibilityListener().windowComingBack();
}

void AppHost::setSessionAway(bool away)
{
    m_sessionAway = away;
    if (m_services)
        m_services->visibilityListener().sessionAwayChanged(away);
}

void AppHost::connectControllers()
{
    connect(&m_services->themeMode(), &ThemeModeController::modeChanged, this, &AppHost::updateTheme);
    connect(&m_services->locale(), &LocaleController::languageChanged, this, &AppHost::updateLanguage);
}

void AppHost::updateTheme()
{
    const bool dark = darkTheme();
    // Until the window has drawn its first frame nobody has seen a theme:
    // the stored one (known once the settings are read) replaces the
    // desktop's guess at once, so the splash is drawn in it from the start.
    // Switches after that blend.
    m_theme->setDark(dark, m_firstFrameDrawn);
    if (dark != m_lastDark) {
        m_lastDark = dark;
        emit darkThemeChanged();
    }
}

void AppHost::updateLanguage()
{
    const QString code = language();
    if (code == m_lastLanguage)
        return;
    m_lastLanguage = code;
    // The new translations must be in place before retranslate evaluates the QML texts again.
    AppTranslations::apply(code);
    if (m_engine) {
        EngineContext::obtain<UiLanguage>(m_engine)->setLanguage(code);
        m_engine->retranslate();
    }
    emit languageChanged();
}
