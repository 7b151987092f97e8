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
#include "features/links/presentation/link_variant_map.h"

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

    // The stored link as a row shows it, with "deleted" telling whether it is
    // in the trash; an empty map when there is no such link.
    Q_INVOKABLE QVariantMap link(const QString &id)
    {
        auto task = m_host->services()->links().findById(id);
        const std::optional<Link> found = TestAsync::await(std::move(task));
        if (!found)
            return {};
        QVariantMap map = LinkVariantMap::fromLink(*found);
        map.insert(QStringLiteral("deleted"), found->deletedAt.has_value());
        return map;
    }
    // The active links of a category as row maps, oldest first.
    Q_INVOKABLE QVariantList linksIn(const QString &categoryId)
    {
        auto task = m_host->services()->links().inCategory(categoryId);
        const LinkList list = TestAsync::await(std::move(task));
        QVariantList out;
        for (const Link &l : list)
            out.append(LinkVariantMap::fromLink(l));
        return out;
    }
    // A page server on 127.0.0.1 for screens that look pages up: "/page" is
    // titled "Local Page" and has an icon; "/slow-page" is the same, late. Answers the address of `path`.
    Q_INVOKABLE QString serverUrl(const QString &path)
    {
        if (!m_server) {
            m_server = std::make_unique<TestHttpServer>();
            if (!m_server->start())
                return {};
            m_server->page(QStringLiteral("/page"),
                           "<html><head><title>Local Page</title><link rel=\"icon\" href=\"/icon.png\"></head></html>");
            TestHttpServer::Response icon;
            icon.headers = {{"Content-Type", "image/png"}};
            QImage image(16, 16, QImage::Format_ARGB32);
            image.fill(QColor(0x41, 0xCD, 0x52));
            QBuffer png(&icon.body);
            png.open(QIODevice::WriteOnly);
            image.save(&png, "PNG");
            m_server->route(QStringLiteral("/icon.png"), icon);
            // The same page, answering after 800 ms.
            TestHttpServer::Response slow;
            slow.headers = {{"Content-Type", "text/html; charset=utf-8"}};
            slow.body = "<html><head><title>Local Page</title><link rel=\"icon\" href=\"/icon.png\"></head></html>";
            slow.delayMs = 800;
            m_server->route(QStringLiteral("/slow-page"), slow);
        }
        return m_server->url(path).toString();
    }
    // Writes a small PNG at `relativePath` inside the data folder (the icon
    // folder is "favicons") and answers its absolute path.
    Q_INVOKABLE QString writeIconFile(const QString &relativePath)
    {
        const QString path = QDir(DataDirectory::pathOrEmpty()).filePath(relativePath);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(QColor(0x41, 0x52, 0xCD));
        return image.save(path, "PNG") ? path : QString();
    }
    Q_INVOKABLE QString clipboardText() const { return QGuiApplication::clipboard()->text(); }
    Q_INVOKABLE void setClipboardText(const QString &text) { QGuiApplication::clipboard()->setText(text); }
    // Web addresses the app asked the system to open (none reach a browser).
    Q_INVOKABLE QStringList openedUrls() const { return m_opened; }
    Q_INVOKABLE void clearOpenedUrls() { m_opened.clear(); }

public slots:
    void recordOpen(const QUrl &url) { m_opened.append(url.toString()); }

private:
    AppHost *m_host;
    QStringList m_opened;
    std::unique_ptr<TestHttpServer> m_server;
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
