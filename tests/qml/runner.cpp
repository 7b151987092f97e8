// Qt Quick Test runner: the real QML module with an application host that
// has opened a library in a temporary folder and finished starting, so the
// tests drive the same screens the program shows.

#include "app/app_fonts.h"
#include "app/app_host.h"
#include "app/app_services.h"
#include "core/utils/clock.h"
#include "features/app_lock/application/app_visibility_listener.h"
#include "features/app_lock/data/device_authenticator.h"
#include "features/settings/data/settings_repository.h"
#include "support/pam_test_config.h"
#include "support/async_test.h"
#include "support/test_http_server.h"
#include "support/link_check_server.h"
#include "core/storage/data_directory.h"
#include "core/theme/theme.h"
#include "test_google.h"
#include "test_library.h"
#include "accessibility_probe.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QWindow>
#include <QClipboard>
#include <QImage>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQuickTest>

namespace {
// How far the services' clock runs ahead of the system's, so a test can let
// time pass while the window is away.
std::int64_t s_clockAheadSeconds = 0;
}

// What the desktop does to the window, and what a test reads behind the
// screens: the window going away and coming back after some time (through
// the app lock's real listener), and stored settings.
class TestDesktop : public QObject {
    Q_OBJECT
public:
    // The services read the test's clock from now on, so every instant the
    // app lock compares comes from the same clock.
    explicit TestDesktop(AppHost *host) : m_host(host)
    {
        setClockForTesting([] {
            const Instant real = Instant::fromMillis(QDateTime::currentMSecsSinceEpoch());
            return real.plusSeconds(s_clockAheadSeconds);
        });
    }

    // Minimised, `seconds` pass, restored.
    Q_INVOKABLE void minimizeFor(int seconds)
    {
        AppVisibilityListener &listener = m_host->services()->visibilityListener();
        listener.windowVisibilityChanged(QWindow::Minimized);
        letTimePass(seconds);
        listener.windowVisibilityChanged(QWindow::Windowed);
    }
    // Another program takes the focus, `seconds` pass, the window is active again.
    Q_INVOKABLE void switchAwayFor(int seconds)
    {
        AppVisibilityListener &listener = m_host->services()->visibilityListener();
        listener.applicationStateChanged(Qt::ApplicationInactive);
        letTimePass(seconds);
        listener.applicationStateChanged(Qt::ApplicationActive);
    }
    // The desktop session locks (or goes idle), `seconds` pass, it is back;
    // the window stays on screen all the while.
    Q_INVOKABLE void sessionAwayFor(int seconds)
    {
        m_host->setSessionAway(true);
        letTimePass(seconds);
        m_host->setSessionAway(false);
    }
    // The stored text of a setting, or "" when there is none.
    Q_INVOKABLE QString setting(const QString &key)
    {
        auto task = m_host->services()->settings().get(key);
        return TestAsync::await(std::move(task)).value_or(QString());
    }

private:
    static void letTimePass(int seconds) { s_clockAheadSeconds += seconds; }
    AppHost *m_host;
};

// A suite may start on a library with settings already stored:
// QUILLBOX_TEST_SETTINGS="key=value;key=value" is written before the
// application opens it.
void seedSettings()
{
    const QString seed = qEnvironmentVariable("QUILLBOX_TEST_SETTINGS");
    if (seed.isEmpty())
        return;
    const QString file = DataDirectory::databaseFilePath();
    AppDatabase db([file] { return file; });
    SettingsRepositorySqlite settings(db);
    for (const QString &pair : seed.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(u'=');
        if (eq <= 0)
            continue;
        const QString key = pair.left(eq);
        const QString value = pair.mid(eq + 1);
        TestAsync::await(settings.set(key, value));
    }
    db.close();
}

// Under pam_wrapper (PAM_WRAPPER=1) the app lock verifies with the test's
// own service; its password file, named by QUILLBOX_TEST_PASSDB, gives the
// current user the password "secret".
void pointAppLockAtTestPam(AppServices &services)
{
    if (qEnvironmentVariable("PAM_WRAPPER") != QStringLiteral("1"))
        return;
    const QString passdb = qEnvironmentVariable("QUILLBOX_TEST_PASSDB");
    if (!passdb.isEmpty()) {
        QDir().mkpath(QFileInfo(passdb).absolutePath());
        QFile f(passdb);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(QStringLiteral("%1:secret:quillbox-test\n").arg(DeviceAuthenticator::currentUserName()).toUtf8());
    }
    services.authenticator().setServiceConfig(pamServiceConfigFromTestEnvironment());
}

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        QStandardPaths::setTestModeEnabled(true);
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        AppFonts::registerAll();
        m_dir = std::make_unique<QTemporaryDir>();
        DataDirectory::setOverride(m_dir->path());
        m_host = new AppHost(nullptr);
        AppHost::setInstance(m_host);
        m_host->setSystemDark(false);
        m_host->theme()->setReducedMotion(true);
        // Suites that connect to Drive get the fake Google and a keychain
        // they can read.
        if (qEnvironmentVariableIsSet("QUILLBOX_TEST_FAKE_GOOGLE")) {
            m_google = new TestGoogle(this);
            m_google->pointTheApplicationHere();
            m_host->setSecretStoreFactory([google = m_google] { return google->makeSecretStore(); });
        }
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        m_host->setEngine(engine);
        m_library = new TestLibrary([host = m_host] {
            AppServices *services = host->services();
            return TestLibrary::Services{&services->database(), &services->categoryService(), &services->linkService(),
                                         &services->links()};
        });
        QDesktopServices::setUrlHandler(QStringLiteral("http"), m_library, "recordOpen");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), m_library, "recordOpen");
        // Schemes that other programs claim, as links from backups can carry.
        QDesktopServices::setUrlHandler(QStringLiteral("smb"), m_library, "recordOpen");
        QDesktopServices::setUrlHandler(QStringLiteral("custom-app"), m_library, "recordOpen");
        qmlRegisterSingletonInstance("QuillboxTest", 1, 0, "TestLibrary", m_library);
        if (m_google) {
            m_google->setLibrary(m_library);
            QDesktopServices::setUrlHandler(QStringLiteral("http"), m_google, "openUrl");
            qmlRegisterSingletonInstance("QuillboxTest", 1, 0, "TestGoogle", m_google);
        }
        // The link check suite's server: every kind of answer on 127.0.0.1.
        if (qEnvironmentVariableIsSet("QUILLBOX_TEST_LINK_CHECK_SERVER")) {
            m_linkCheckServer = new LinkCheckServer(this);
            if (m_linkCheckServer->start(2))
                m_linkCheckServer->serveStandardCases(6000);
            qmlRegisterSingletonInstance("QuillboxTest", 1, 0, "LinkCheckServer", m_linkCheckServer);
        }
        m_probe = new AccessibilityProbe(this);
        qmlRegisterSingletonInstance("QuillboxTest", 1, 0, "AccessibilityProbe", m_probe);
        if (m_host->state() == AppHost::Running)
            return;
        seedSettings();
        m_host->bootstrap();
        QDeadlineTimer deadline(20000);
        while (m_host->state() != AppHost::Running && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
        if (AppServices *services = m_host->services())
            pointAppLockAtTestPam(*services);
        m_desktop = new TestDesktop(m_host);
        qmlRegisterSingletonInstance("QuillboxTest", 1, 0, "TestDesktop", m_desktop);
    }
    void cleanupTestCase()
    {
        if (m_google)
            QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        setClockForTesting({});
        delete m_host;
        m_host = nullptr;
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    AppHost *m_host = nullptr;
    TestLibrary *m_library = nullptr;
    TestDesktop *m_desktop = nullptr;
    TestGoogle *m_google = nullptr;
    AccessibilityProbe *m_probe = nullptr;
    LinkCheckServer *m_linkCheckServer = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(quillbox_qml, Setup)
#include "runner.moc"
