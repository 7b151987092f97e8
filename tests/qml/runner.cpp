// Qt Quick Test runner: the real QML module with an application host that
// has opened a library in a temporary folder and finished starting, so the
// tests drive the same screens the program shows.

#include "app/app_fonts.h"
#include "app/app_host.h"
#include "app/app_services.h"
#include "support/async_test.h"
#include "core/storage/data_directory.h"
#include "core/theme/theme.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQuickTest>


// Lets QML tests lay out a library through the real services: each call
// waits for its write to finish, so observed screens have the new data on the
// next event loop turn.
class TestLibrary : public QObject {
    Q_OBJECT
public:
    explicit TestLibrary(AppHost *host) : m_host(host) { }

    // Answers the new category's id.
    Q_INVOKABLE QString createCategory(const QString &name, const QString &parentId = {},
                                       const QString &colorHex = {}, const QString &iconKey = {})
    {
        auto &service = m_host->services()->categoryService();
        std::optional<QString> parent = parentId.isEmpty() ? std::nullopt : std::optional<QString>(parentId);
        std::optional<QString> icon = iconKey.isEmpty() ? std::nullopt : std::optional<QString>(iconKey);
        std::optional<QString> color = colorHex.isEmpty() ? std::nullopt : std::optional<QString>(colorHex);
        auto task = service.create(name, parent, icon, color);
        return TestAsync::await(std::move(task)).id;
    }
    // Answers the new link's id.
    Q_INVOKABLE QString createLink(const QString &categoryId, const QString &title, const QString &url,
                                   const QString &description = {})
    {
        auto &service = m_host->services()->linkService();
        std::optional<QString> desc = description.isEmpty() ? std::nullopt : std::optional<QString>(description);
        auto task = service.create(categoryId, title, url, desc);
        return TestAsync::await(std::move(task)).id;
    }
    // Removes every category and link (trash included).
    Q_INVOKABLE void clear()
    {
        auto wipe = [](SqliteConnection &sql) {
            sql.exec("DELETE FROM links");
            sql.exec("DELETE FROM categories");
        };
        TestAsync::await(m_host->services()->database().write(DbTable::Categories | DbTable::Links, wipe));
    }
    // Lets pending deliveries of observed queries reach the screens.
    Q_INVOKABLE void settle(int ms = 50)
    {
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

private:
    AppHost *m_host;
};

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
        m_library = new TestLibrary(m_host);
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
