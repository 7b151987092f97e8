#pragma once

// The fixture both QML test runners register as "TestLibrary": lays out a
// library through the real services and looks behind the screens.

#include "app/app_host.h"
#include "core/database/app_database.h"
#include "core/storage/data_directory.h"
#include "core/utils/clock.h"
#include "features/categories/application/category_service.h"
#include "features/links/application/link_service.h"
#include "features/links/data/link_repository.h"
#include "features/categories/data/category_rows.h"
#include "features/links/data/link_rows.h"
#include "features/links/presentation/link_variant_map.h"
#include "support/async_test.h"
#include "support/test_http_server.h"

#include <QBuffer>
#include <QClipboard>
#include <QCryptographicHash>
#include <QFile>
#include <QUrl>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QObject>
#include <QTcpServer>

#include <functional>
#include <memory>

// Lets QML tests lay out a library through the real services: each call
// waits for its write to finish, so observed screens have the new data on the
// next event loop turn.
class TestLibrary : public QObject {
    Q_OBJECT
public:
    // What the fixture writes through: the library and the real services.
    struct Services {
        AppDatabase *database = nullptr;
        CategoryService *categories = nullptr;
        LinkService *links = nullptr;
        LinkRepository *linkStore = nullptr;
    };
    explicit TestLibrary(std::function<Services()> services) : m_services(std::move(services)) { }

    // Answers the new category's id.
    Q_INVOKABLE QString createCategory(const QString &name, const QString &parentId = {},
                                       const QString &colorHex = {}, const QString &iconKey = {})
    {
        CategoryService &service = *m_services().categories;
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
        LinkService &service = *m_services().links;
        std::optional<QString> desc = description.isEmpty() ? std::nullopt : std::optional<QString>(description);
        auto task = service.create(categoryId, title, url, desc);
        return TestAsync::await(std::move(task)).id;
    }
    // Moves a link to the trash through the link service.
    Q_INVOKABLE void trashLink(const QString &id)
    {
        LinkService &service = *m_services().links;
        auto task = service.deleteToTrash(id);
        TestAsync::await(std::move(task));
    }
    // Marks a link as a favourite or not through the link service.
    Q_INVOKABLE void setFavorite(const QString &id, bool favorite)
    {
        auto task = m_services().links->setFavorite(id, favorite);
        TestAsync::await(std::move(task));
    }
    // Removes every category and link (trash included).
    Q_INVOKABLE void clear()
    {
        auto wipe = [](SqliteConnection &sql) {
            sql.exec("DELETE FROM links");
            sql.exec("DELETE FROM categories");
        };
        TestAsync::await(m_services().database->write(DbTable::Categories | DbTable::Links, wipe));
    }
    // `count` links titled "<prefix> <n>" in one write, for screens over a
    // large library.
    Q_INVOKABLE void createNumberedLinks(const QString &categoryId, const QString &prefix, int count)
    {
        auto fill = [categoryId, prefix, count](SqliteConnection &sql) {
            const Instant now = systemUtcNow();
            for (int i = 0; i < count; ++i) {
                Link l;
                l.id = QStringLiteral("%1-%2").arg(prefix).arg(i);
                l.categoryId = categoryId;
                l.title = QStringLiteral("%1 %2").arg(prefix).arg(i);
                l.url = QStringLiteral("https://numbered.example/%1").arg(i);
                l.createdAt = now;
                l.updatedAt = now;
                LinkRows::upsert(sql, l);
            }
        };
        TestAsync::await(m_services().database->write(DbTables(DbTable::Links), fill));
    }
    // Marks the search index as no longer matching the library, as a write
    // by another program would: the next search builds it again.
    Q_INVOKABLE void outdateSearchIndex()
    {
        auto outdate = [](SqliteConnection &sql) { sql.exec("UPDATE quillbox_search.index_state SET built = 0"); };
        TestAsync::await(m_services().database->read(outdate));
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
        auto task = m_services().linkStore->findById(id);
        const std::optional<Link> found = TestAsync::await(std::move(task));
        if (!found)
            return {};
        QVariantMap map = LinkVariantMap::fromLink(*found);
        map.insert(QStringLiteral("deleted"), found->deletedAt.has_value());
        return map;
    }
    // Another writer changes a link's title (as an edit elsewhere would).
    Q_INVOKABLE void renameLink(const QString &id, const QString &title)
    {
        auto rename = [id, title](SqliteConnection &sql) {
            auto &st = sql.prepare("UPDATE links SET title = ?1 WHERE id = ?2");
            st.bind(1, title);
            st.bind(2, id);
            st.exec();
        };
        TestAsync::await(m_services().database->write(DbTables(DbTable::Links), rename));
    }
    // From now on every write of link `id` fails inside its transaction;
    // "" lets them through again.
    Q_INVOKABLE void failLinkWrites(const QString &id)
    {
        auto set = [id](SqliteConnection &sql) {
            sql.exec("DROP TRIGGER IF EXISTS test_refuse_link");
            if (id.isEmpty())
                return;
            auto &st = sql.prepare("SELECT quote(?1)");
            st.bind(1, id);
            st.step();
            const std::string quoted = st.text(0).toStdString();
            st.reset();
            sql.exec(("CREATE TRIGGER test_refuse_link BEFORE UPDATE ON links WHEN NEW.id = " + quoted +
                      " BEGIN SELECT RAISE(ABORT, 'refused'); END").c_str());
        };
        TestAsync::await(m_services().database->write(DbTables(DbTable::Links), set));
    }
    // The active links of a category as row maps, oldest first.
    Q_INVOKABLE QVariantList linksIn(const QString &categoryId)
    {
        auto task = m_services().linkStore->inCategory(categoryId);
        const LinkList list = TestAsync::await(std::move(task));
        QVariantList out;
        for (const Link &l : list)
            out.append(LinkVariantMap::fromLink(l));
        return out;
    }
    // A page server on 127.0.0.1 for screens that look pages up: "/page" is
    // titled "Local Page" and has an icon; "/slow-page" is the same, late;
    // "/missing" answers 404, "/slow-missing" too, after 800 ms. Answers the
    // address of `path`.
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
            // A page that is not there, as sites answer it: 404 with a titled page.
            TestHttpServer::Response missing;
            missing.status = 404;
            missing.headers = {{"Content-Type", "text/html; charset=utf-8"}};
            missing.body = "<html><head><title>404 Not Found</title></head><body>Not here</body></html>";
            m_server->route(QStringLiteral("/missing"), missing);
            TestHttpServer::Response slowMissing = missing;
            slowMissing.delayMs = 800;
            m_server->route(QStringLiteral("/slow-missing"), slowMissing);
        }
        return m_server->url(path).toString();
    }
    // An address on 127.0.0.1 where nothing listens: the port was free a
    // moment ago and is closed again.
    Q_INVOKABLE QString closedPortUrl(const QString &path)
    {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0))
            return {};
        const quint16 port = probe.serverPort();
        probe.close();
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path);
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
    // A path for a file of the test's own inside the data folder, as a
    // file URL (what a file dialog answers).
    Q_INVOKABLE QString fileUrl(const QString &name) const
    {
        return QUrl::fromLocalFile(QDir(DataDirectory::pathOrEmpty()).filePath(name)).toString();
    }
    Q_INVOKABLE bool writeFile(const QString &url, const QString &text) const
    {
        QFile file(QUrl(url).toLocalFile());
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
    }
    // The home folder as a file URL (the browser connection suite runs with
    // a scratch one), and emptying it again.
    Q_INVOKABLE QString homeUrl() const { return QUrl::fromLocalFile(QDir::homePath()).toString(); }
    Q_INVOKABLE bool emptyScratchHome() const
    {
        QDir home(QDir::homePath());
        // Never anyone's real home.
        if (home.dirName() != QLatin1String("qml_browser_home"))
            return false;
        return home.removeRecursively() && QDir().mkpath(home.path());
    }
    // Makes the folder of a file URL (and those above it).
    Q_INVOKABLE bool makeFolder(const QString &url) const { return QDir().mkpath(QUrl(url).toLocalFile()); }
    Q_INVOKABLE QString readFile(const QString &url) const
    {
        QFile file(QUrl(url).toLocalFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // The library file's bytes, hashed: unchanged means not written at all.
    Q_INVOKABLE QString libraryHash() const
    {
        QFile file(DataDirectory::databaseFilePath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
    }
    // Every category and link row with every column, and the settings, in a
    // fixed order: equal dumps mean equal libraries.
    Q_INVOKABLE QString dump()
    {
        auto read = [](SqliteConnection &sql) {
            QStringList out;
            const std::pair<std::string, int> queries[] = {
                {std::string("SELECT ") + CategoryRows::columns + " FROM categories ORDER BY id", 11},
                {std::string("SELECT ") + LinkRows::columns + " FROM links ORDER BY id", 14},
                // Choosing a file remembers its folder: where the dialog
                // opens next, not what the library holds.
                {"SELECT key, value FROM settings_entries WHERE key <> 'file_dialog_folder' ORDER BY key", 2},
                {"SELECT view_key, pref_key, value FROM view_preferences ORDER BY view_key, pref_key", 3}};
            for (const auto &[query, columns] : queries) {
                auto &st = sql.prepare(query);
                while (st.step()) {
                    QStringList row;
                    for (int i = 0; i < columns; ++i)
                        row.append(st.isNull(i) ? QStringLiteral("<null>") : st.text(i));
                    out.append(row.join(QLatin1Char('|')));
                }
                out.append(QStringLiteral("--"));
            }
            return out.join(QLatin1Char('\n'));
        };
        return TestAsync::await(m_services().database->read(read));
    }
    Q_INVOKABLE QString clipboardText() const { return QGuiApplication::clipboard()->text(); }
    Q_INVOKABLE void setClipboardText(const QString &text) { QGuiApplication::clipboard()->setText(text); }
    // Web addresses the app asked the system to open (none reach a browser).
    Q_INVOKABLE QStringList openedUrls() const { return m_opened; }
    Q_INVOKABLE void clearOpenedUrls() { m_opened.clear(); }

    // ---- Trash ----
    // Moves a category (with its contents) to the trash through the service.
    Q_INVOKABLE void trashCategory(const QString &id)
    {
        auto task = m_services().categories->deleteToTrash(id);
        TestAsync::await(std::move(task));
    }
    Q_INVOKABLE void restoreLink(const QString &id)
    {
        auto task = m_services().links->restore(id);
        TestAsync::await(std::move(task));
    }
    // Marks a record ("category" or "link") as trashed `seconds` before now
    // (the services' clock), as if it had been deleted then.
    Q_INVOKABLE void trashAgo(const QString &kind, const QString &id, double seconds)
    {
        const Instant at = systemUtcNow().plusMicros(-static_cast<std::int64_t>(seconds * 1e6));
        setRawDeletedAt(kind, id, at.toIsoString());
    }
    // Writes a deletion time text as it stands, readable or not.
    Q_INVOKABLE void setRawDeletedAt(const QString &kind, const QString &id, const QString &text)
    {
        const bool category = kind == QLatin1String("category");
        auto write = [category, id, text](SqliteConnection &sql) {
            auto &st = sql.prepare(category ? "UPDATE categories SET deleted_at = ?1 WHERE id = ?2"
                                            : "UPDATE links SET deleted_at = ?1 WHERE id = ?2");
            st.bind(1, text);
            st.bind(2, id);
            st.exec();
        };
        TestAsync::await(m_services().database->write(DbTable::Categories | DbTable::Links, write));
    }
    // `count` links in the category, trashed one minute apart (the first
    // most recently); answers their ids in that order.
    Q_INVOKABLE QStringList createTrashedLinks(const QString &categoryId, int count)
    {
        QStringList ids;
        for (int i = 0; i < count; ++i)
            ids << createLink(categoryId, QStringLiteral("Trashed %1").arg(i, 3, 10, QChar(u'0')),
                              QStringLiteral("https://trashed.example/%1").arg(i));
        const Instant now = systemUtcNow();
        auto write = [ids, now](SqliteConnection &sql) {
            for (int i = 0; i < ids.size(); ++i) {
                auto &st = sql.prepare("UPDATE links SET deleted_at = ?1 WHERE id = ?2");
                st.bind(1, now.plusSeconds(-60LL * (i + 1)).toIsoString());
                st.bind(2, ids.at(i));
                st.exec();
            }
        };
        TestAsync::await(m_services().database->write(tables(DbTable::Links), write));
        return ids;
    }
    // { exists, id, name, parentId ("" at the top level), deleted } of a
    // stored category.
    Q_INVOKABLE QVariantMap category(const QString &id)
    {
        auto read = [id](SqliteConnection &sql) {
            QVariantMap out{{QStringLiteral("exists"), false}};
            auto &st = sql.prepare("SELECT parent_id, deleted_at, name FROM categories WHERE id = ?1");
            st.bind(1, id);
            if (st.step()) {
                out.insert(QStringLiteral("exists"), true);
                out.insert(QStringLiteral("id"), id);
                out.insert(QStringLiteral("name"), st.text(2));
                out.insert(QStringLiteral("parentId"), st.isNull(0) ? QString() : st.text(0));
                out.insert(QStringLiteral("deleted"), !st.isNull(1));
            }
            st.reset();
            return out;
        };
        return TestAsync::await(m_services().database->read(read));
    }
    Q_INVOKABLE void setViewPreference(const QString &viewKey, const QString &prefKey, const QString &value)
    {
        auto write = [viewKey, prefKey, value](SqliteConnection &sql) {
            auto &st = sql.prepare("INSERT INTO view_preferences (view_key, pref_key, value) VALUES (?1, ?2, ?3) "
                                   "ON CONFLICT (view_key, pref_key) DO UPDATE SET value = excluded.value");
            st.bind(1, viewKey);
            st.bind(2, prefKey);
            st.bind(3, value);
            st.exec();
        };
        TestAsync::await(m_services().database->write(tables(DbTable::ViewPreferences), write));
    }
    // The view keys that have stored preferences, in order.
    Q_INVOKABLE QStringList viewPreferenceKeys()
    {
        auto read = [](SqliteConnection &sql) {
            QStringList keys;
            auto &st = sql.prepare("SELECT DISTINCT view_key FROM view_preferences ORDER BY view_key");
            while (st.step())
                keys << st.text(0);
            return keys;
        };
        return TestAsync::await(m_services().database->read(read));
    }

public slots:
    void recordOpen(const QUrl &url) { m_opened.append(url.toString()); }

    // A page from the browser extension, as the window gets it from the
    // native host; the answers the window sends back are kept, in order, as
    // "status" or "status:category" / "status:message".
    Q_INVOKABLE void captureFromBrowser(const QString &url, const QString &title, const QString &description)
    {
        AppHost *host = AppHost::instance();
        if (!host)
            return;
        if (!m_answersConnected) {
            m_answersConnected = true;
            connect(host, &AppHost::captureAnswered, this, [this](quint64, const CaptureAnswer &answer) {
                QString text = BrowserCaptureLine::statusName(answer.status);
                if (!answer.category.isEmpty() || !answer.message.isEmpty())
                    text += u':' + answer.category + answer.message;
                m_browserAnswers.append(text);
            });
        }
        host->captureFromBrowser(BrowserCapture{url, title, description}, ++m_browserRequests);
    }
    Q_INVOKABLE QStringList browserAnswers() const { return m_browserAnswers; }

private:
    bool m_answersConnected = false;
    quint64 m_browserRequests = 0;
    QStringList m_browserAnswers;
    std::function<Services()> m_services;
    QStringList m_opened;
    std::unique_ptr<TestHttpServer> m_server;
};
