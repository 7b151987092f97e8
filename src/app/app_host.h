#pragma once

#include "app/app_services.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <memory>

class QQmlEngine;
class FileDialogs;
class QJSEngine;
class QWindow;
class Theme;
class AppMessages;

// Runs bootstrap and holds its outcome: the running application's services,
// or the error and folder that the start-up failure screen shows.
class AppHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(QString location READ location NOTIFY stateChanged)
    Q_PROPERTY(bool hasLocation READ hasLocation NOTIFY stateChanged)
    Q_PROPERTY(FailureKind failureKind READ failureKind NOTIFY stateChanged)
    Q_PROPERTY(QString backupsLocation READ backupsLocation NOTIFY stateChanged)
    Q_PROPERTY(StartupTask *startupTask READ startupTask NOTIFY stateChanged)
    Q_PROPERTY(PendingCaptureController *pendingCapture READ pendingCapture NOTIFY stateChanged)
    Q_PROPERTY(bool darkTheme READ darkTheme NOTIFY darkThemeChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY languageChanged)
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    Q_PROPERTY(Router *router READ router NOTIFY stateChanged)
    Q_PROPERTY(ThemeModeController *themeModeController READ themeModeController NOTIFY stateChanged)
    Q_PROPERTY(LocaleController *localeController READ localeController NOTIFY stateChanged)
    Q_PROPERTY(ViewPreferencesController *viewPreferences READ viewPreferences NOTIFY stateChanged)
    Q_PROPERTY(AppLockController *appLock READ appLock NOTIFY stateChanged)
    Q_PROPERTY(CategorySuggestionService *categorySuggestions READ categorySuggestions NOTIFY stateChanged)
public:
    enum State { Starting, Running, Failed };
    Q_ENUM(State)
    // Why the library could not be used: each has its own explanation.
    enum FailureKind {
        Unreachable, // folder unavailable, disk full, file held by another program
        Damaged,     // the file is damaged or is no database; it is no longer touched
        NewerVersion // written by a newer Quillbox; left as it is
    };
    Q_ENUM(FailureKind)

    // Creates the database object; tests replace it to inject failures.
    using DatabaseFactory = std::function<std::unique_ptr<AppDatabase>()>;

    // Not default-constructible on purpose: Qt 6.4 prefers a default
    // constructor over create() and would make a second instance for QML.
    explicit AppHost(QObject *parent);
    ~AppHost() override;

    static AppHost *create(QQmlEngine *, QJSEngine *);
    static void setInstance(AppHost *host);
    static AppHost *instance();

    void setDatabaseFactory(DatabaseFactory factory) { m_factory = std::move(factory); }
    // Creates the store of the Drive sign-in; the system keychain unless
    // replaced (tests run where no keychain service answers).
    using SecretStoreFactory = std::function<std::unique_ptr<SecretStore>()>;
    void setSecretStoreFactory(SecretStoreFactory factory) { m_secretStoreFactory = std::move(factory); }

    // Opens the library and reads the settings; ends in Running or Failed.
    QCoro::Task<> bootstrap();
    Q_INVOKABLE void retry();

    State state() const { return m_state; }
    QString errorText() const { return m_errorText; }
    QString location() const { return m_location; }
    bool hasLocation() const { return !m_location.isEmpty(); }
    FailureKind failureKind() const { return m_failureKind; }
    // The folder of the automatic daily backups, shown when the library is damaged.
    QString backupsLocation() const { return m_backupsLocation; }
    // The window drew its first frame: the library's full check starts then,
    // in the background, so it never delays what the user first sees.
    void firstFrameDrawn();
    StartupTask *startupTask() const { return m_services ? &m_services->startupTask() : nullptr; }
    AppServices *services() const { return m_services.get(); }
    PendingCaptureController *pendingCapture() const { return m_services ? &m_services->pendingCapture() : nullptr; }
    bool darkTheme() const;
    bool rightToLeft() const;
    // "en" or "ar": the language in force (the device's while no library is open).
    QString language() const;
    Router *router() const { return m_services ? &m_services->router() : nullptr; }
    ThemeModeController *themeModeController() const { return m_services ? &m_services->themeMode() : nullptr; }
    LocaleController *localeController() const { return m_services ? &m_services->locale() : nullptr; }
    ViewPreferencesController *viewPreferences() const
    {
        return m_services ? &m_services->viewPreferencesController() : nullptr;
    }
    AppLockController *appLock() const { return m_services ? &m_services->appLock() : nullptr; }
    CategorySuggestionService *categorySuggestions() const
    {
        return m_services ? &m_services->categorySuggestions() : nullptr;
    }
    Theme *theme() const { return m_theme; }
    AppMessages *messages() const { return m_messages; }
    FileDialogs *fileDialogs() const { return m_fileDialogs; }
    // The engine whose texts are re-translated when the language changes.
    void setEngine(QQmlEngine *engine);
    // The main window, whose minimising and hiding start the app lock's
    // timeout; followed by every library opened from now on.
    void setWindow(QWindow *window);
    // A window will be set and draw a first frame: until it does, the
    // library runs nothing but the settings query (a window set before the
    // library opens says the same).
    void holdLibraryUntilFirstFrame() { m_holdUntilFirstFrame = true; }
    // A second start is about to bring the window back: the app lock
    // decides first, so the window comes back on the lock screen when due.
    void windowComingBack();
    // The desktop session was locked or went idle (true), or is back: time
    // away for the app lock, as a minimised window is.
    void setSessionAway(bool away);
    // A web link handed to the program (its command line, or a later start's)
    // opens the capture screen with it; one that arrives while the library
    // is still opening waits for it.
    void captureLink(const QString &url);
    // A page from the browser extension; captureAnswered() carries the
    // user's answer for `requestId`.
    void captureFromBrowser(const BrowserCapture &capture, quint64 requestId);
    // Whether the desktop prefers dark; tests pin it.
    void setSystemDark(std::optional<bool> dark);

    static void closeQuietly(AppDatabase *database);
    static QString dataDirectoryOrNull();

signals:
    void captureAnswered(quint64 requestId, const CaptureAnswer &answer);
    void stateChanged();
    // Emitted after every bootstrap, whichever way it ended.
    void bootstrapFinished();
    void darkThemeChanged();
    void languageChanged();

private:
    DatabaseFactory m_factory;
    SecretStoreFactory m_secretStoreFactory;
    void show(const PendingCapture &capture);
    // What to capture once the library is open.
    std::optional<PendingCapture> m_captureToShow;
    std::unique_ptr<AppServices> m_services;
    State m_state = Starting;
    FailureKind m_failureKind = Unreachable;
    QString m_errorText;
    QString m_location;
    QString m_backupsLocation;
    bool m_firstFrameDrawn = false;
    bool m_holdUntilFirstFrame = false;
    bool m_busy = false;
    Theme *m_theme = nullptr;
    AppMessages *m_messages = nullptr;
    FileDialogs *m_fileDialogs = nullptr;
    QPointer<QQmlEngine> m_engine;
    QPointer<QWindow> m_window;
    std::optional<bool> m_systemDark;
    bool m_sessionAway = false;
    bool m_lastDark = false;
    QString m_lastLanguage;

    bool systemDark() const;
    void connectControllers();
    void startAfterFirstFrame();
    void showFailure(FailureKind kind, const QString &errorText);
    void libraryDamaged(const QString &description);
    void updateTheme();
    void updateLanguage();
};
