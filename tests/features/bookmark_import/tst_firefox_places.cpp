// A Firefox profile's places.sqlite, made by the test with the tables and
// columns Firefox itself creates, read into the tree an HTML import makes;
// reading never changes the browser's files and never waits for its lock,
// and sees what a running Firefox still keeps in its write-ahead log.
#include "features/bookmark_import/data/firefox_places_reader.h"
#include "features/bookmark_import/domain/chromium_bookmarks_reader.h"
#include "features/bookmark_import/domain/netscape_bookmark_parser.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

namespace {



// The tables as Firefox creates them, then the roots every profile has and
// a toolbar with a folder, a described bookmark, a bookmarklet, a separator
// and a tag.
QByteArray fixture(const char *name)
{
    QFile f(QStringLiteral(QUILLBOX_TEST_DATA "/features/bookmark_import/data/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("fixture missing");
    return f.readAll();
}


bool exec(sqlite3 *db, const char *sql)
{
    char *error = nullptr;
    const bool ok = sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK;
    if (!ok)
        qWarning("%s", error);
    sqlite3_free(error);
    return ok;
}

// A profile's database; `wal` as a running Firefox keeps it.
sqlite3 *makePlaces(const QString &path, bool wal)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK)
        return nullptr;
    if (wal && !exec(db, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"))
        return nullptr;
    if (!exec(db, fixture("firefox_places_schema.sql").constData()) ||
        !exec(db, fixture("firefox_places_rows.sql").constData()))
        return nullptr;
    return db;
}

QByteArray digest(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

} // namespace

class TestFirefoxPlaces : public QObject {
    Q_OBJECT
private slots:
    void readsAProfile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("places.sqlite"));
        sqlite3 *db = makePlaces(path, false);
        QVERIFY(db);
        sqlite3_close(db);

        const BookmarkFolder root = readFirefoxPlaces(path);
        // Menu (only a place: query, counted), toolbar, other; no tags, no
        // empty mobile root.
        QCOMPARE(root.folders.size(), 3);
        QCOMPARE(root.folders[0].name, QStringLiteral("Bookmarks Menu"));
        QCOMPARE(root.folders[0].notWebAddresses, 1);
        const BookmarkFolder &toolbar = root.folders[1];
        QCOMPARE(toolbar.name, QStringLiteral("Bookmarks Toolbar"));
        QCOMPARE(toolbar.folders.size(), 1);
        const BookmarkFolder &refs = toolbar.folders[0];
        QCOMPARE(refs.name, QStringLiteral("مراجع & <docs>"));
        QCOMPARE(refs.bookmarks.size(), 1);
        QCOMPARE(refs.notWebAddresses, 1);
        const ParsedBookmark &wal = refs.bookmarks[0];
        // The bookmark's own title, not the page's.
        QCOMPARE(wal.title, QStringLiteral("Write-ahead log \"WAL\""));
        QCOMPARE(wal.url, QStringLiteral("https://www.sqlite.org/wal.html?a=1&b=2"));
        QCOMPARE(wal.addedAt, Instant::fromMicros(1650000000123456));
        QCOMPARE(wal.modifiedAt, Instant::fromMicros(1660000000000000));
        QCOMPARE(wal.description, QStringLiteral("How SQLite keeps readers and a writer apart."));
        const BookmarkFolder &other = root.folders[2];
        QCOMPARE(other.name, QStringLiteral("Other Bookmarks"));
        QCOMPARE(other.bookmarks.size(), 1);
        // A blank title falls back to the host; another annotation is no description.
        QCOMPARE(other.bookmarks[0].title, QStringLiteral("developer.mozilla.org"));
        QCOMPARE(other.bookmarks[0].description, QString());
        QCOMPARE(other.bookmarks[0].modifiedAt, std::nullopt);
        QCOMPARE(countBookmarks(root), 2);
    }

    // Firefox running: its connection holds the write lock in the middle of
    // a change, and the latest commits are still only in its log.
    void whileTheBrowserRuns()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("places.sqlite"));
        sqlite3 *browser = makePlaces(path, true);
        QVERIFY(browser);
        QVERIFY(exec(browser, "INSERT INTO moz_places (id, url, guid) VALUES (30, 'https://only-in-the-log.example/', 'p30');"
                              "INSERT INTO moz_bookmarks (id, type, fk, parent, position, title, guid)"
                              " VALUES (31, 1, 30, 5, 1, 'Only in the log', 'b31');"));
        QVERIFY(exec(browser, "BEGIN EXCLUSIVE; INSERT INTO moz_bookmarks (id, type, fk, parent, position, title, guid)"
                              " VALUES (32, 1, 30, 5, 2, 'Not committed', 'b32');"));
        const QStringList before = QDir(dir.path()).entryList(QDir::Files);
        const QByteArray dbBefore = digest(path);
        const QByteArray walBefore = digest(path + QStringLiteral("-wal"));

        const BookmarkFolder root = readFirefoxPlaces(path);

        QStringList titles;
        for (const BookmarkFolder &f : root.folders)
            for (const ParsedBookmark &b : f.bookmarks)
                titles << b.title;
        QVERIFY2(titles.contains(QStringLiteral("Only in the log")), qPrintable(titles.join(u',')));
        QVERIFY(!titles.contains(QStringLiteral("Not committed")));
        // Nothing of the browser's changed, nothing was added beside it.
        QCOMPARE(digest(path), dbBefore);
        QCOMPARE(digest(path + QStringLiteral("-wal")), walBefore);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before);
        // And the browser goes on as if nothing happened.
        QVERIFY(exec(browser, "COMMIT;"));
        sqlite3_close(browser);
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("reason");
        QTest::newRow("not a database") << QByteArray("just text, not SQLite at all, long enough to be a header.")
                                        << int(BrowserBookmarksRefused::Reason::Unreadable);
        QTest::newRow("another database") << QByteArray("create table t(x);")
                                          << int(BrowserBookmarksRefused::Reason::NotBookmarks);
        QTest::newRow("missing") << QByteArray() << int(BrowserBookmarksRefused::Reason::Unreadable);
    }
    void refusals()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("places.sqlite"));
        if (content.startsWith("create")) {
            sqlite3 *db = nullptr;
            QCOMPARE(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
            QVERIFY(exec(db, content.constData()));
            sqlite3_close(db);
        } else if (!content.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        try {
            readFirefoxPlaces(path);
            QFAIL("read");
        } catch (const BrowserBookmarksRefused &refused) {
            QCOMPARE(int(refused.reason()), reason);
            QVERIFY(!refused.message().isEmpty());
        }
    }

    void foldersTooDeepAreRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("places.sqlite"));
        sqlite3 *db = makePlaces(path, false);
        QVERIFY(db);
        QByteArray sql = "BEGIN;";
        qint64 parent = 3;
        for (int i = 0; i < kMaxBookmarkFolderDepth + 2; ++i) {
            const qint64 id = 1000 + i;
            sql += "INSERT INTO moz_bookmarks (id, type, parent, position, title, guid) VALUES (" +
                   QByteArray::number(id) + ", 2, " + QByteArray::number(parent) + ", 0, 'f', 'g" +
                   QByteArray::number(id) + "');";
            parent = id;
        }
        sql += "COMMIT;";
        QVERIFY(exec(db, sql.constData()));
        sqlite3_close(db);
        try {
            readFirefoxPlaces(path);
            QFAIL("read");
        } catch (const BrowserBookmarksRefused &refused) {
            QCOMPARE(refused.reason(), BrowserBookmarksRefused::Reason::FoldersTooDeep);
        }
    }
};

QTEST_GUILESS_MAIN(TestFirefoxPlaces)
#include "tst_firefox_places.moc"
