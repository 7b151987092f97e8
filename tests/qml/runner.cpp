// Qt Quick Test runner: the real QML module with an application host that
// has opened a library in a temporary folder and finished starting, so the
// tests drive the same screens the program shows.

#include "app/app_fonts.h"
#include "app/app_host.h"
#include "app/app_services.h"
#include "support/async_test.h"
#include "support/test_http_server.h"
#include "core/storage/data_directory.h"
#include "core/theme/theme.h"
#include "test_library.h"

#include <QBuffer>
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
        if (m_host->state() == AppHost::Running)
            return;
        m_host->bootstrap();
        QDeadlineTimer deadline(20000);
        while (m_host->state() != AppHost::Running && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    void cleanupTestCase()
    {
        delete m_host;
        m_host = nullptr;
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    AppHost *m_host = nullptr;
    TestLibrary *m_library = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(quillbox_qml, Setup)
#include "runner.moc"
