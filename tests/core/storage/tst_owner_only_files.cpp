// Every file and folder the library keeps is readable by its owner only,
// whatever the umask: the data folder, the library and its journal, the
// search index, site icons, link-check results and the daily backups.
// Folders and files that an older version left wider are narrowed.
#include "core/database/app_database.h"
#include "core/database/search_index.h"
#include "core/storage/data_directory.h"
#include "features/backup/data/daily_backup_folder.h"
#include "features/capture/data/favicon_cache.h"
#include "features/link_check/data/link_check_store.h"
#include "features/links/data/link_repository_sqlite.h"
#include "support/async_test.h"
#include "support/file_privacy.h"
#include "support/temp_library.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>
#include <sys/stat.h>

using TestAsync::await;

namespace {
#define COMPARE_MODE(path, expected)                                                                                 \
    do {                                                                                                             \
        const QString why = FilePrivacy::problem(path, expected);                                                    \
        QVERIFY2(why.isEmpty(), qPrintable(why));                                                                    \
    } while (false)
} // namespace

class TstOwnerOnlyFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_umask = ::umask(022); }
    void cleanupTestCase() { ::umask(m_umask); }
    void cleanup() { DataDirectory::setOverride({}); }

    void libraryFolderFilesAndJournal();
    void olderWideFilesAreNarrowed();
    void iconsResultsAndBackups();
    void iconsWrittenTogether();
    void iconsOfTheSameBytes();
    void readOnlyLibraryStillOpensForReading();

private:
    mode_t m_umask = 022;
};

void TstOwnerOnlyFiles::libraryFolderFilesAndJournal()
{
    QTemporaryDir root;
    // Two missing levels: both are made, both private.
    const QString data = root.filePath("share/Quillbox");
    DataDirectory::setOverride(data);
    const QString file = DataDirectory::databaseFilePath();
    COMPARE_MODE(root.filePath("share"), 0700);
    COMPARE_MODE(data, 0700);

    AppDatabase db([file] { return file; });
    LinkRepositorySqlite links(db);
    await(links.upsert(Fixtures::link("l1", "c1", "First")));
    COMPARE_MODE(file, 0600);
    COMPARE_MODE(SearchIndex::pathFor(file), 0600);
    // The journal exists while a write is under way: look at it then.
    QString journal = QStringLiteral("not looked at");
    await(db.write(tables(DbTable::Links), [&](SqliteConnection &c) {
        c.exec("UPDATE links SET title = 'Second' WHERE id = 'l1'");
        journal = FilePrivacy::problem(file + "-journal", 0600);
    }));
    if (!FilePrivacy::newFilesInheritTheFolderList())
        QEXPECT_FAIL("", "Wine makes the journal's access list from its Unix mode, not from the folder", Continue);
    QVERIFY2(journal.isEmpty(), qPrintable(journal));
    db.close();
}

void TstOwnerOnlyFiles::olderWideFilesAreNarrowed()
{
    QTemporaryDir root;
    const QString data = root.filePath("data");
    QVERIFY(QDir().mkpath(data));
    QVERIFY(FilePrivacy::widen(data, 0755));
    const QString file = QDir(data).filePath(DataDirectory::databaseFileName);
    {
        sqlite3 *h = nullptr;
        QCOMPARE(sqlite3_open(file.toUtf8().constData(), &h), SQLITE_OK);
        sqlite3_exec(h, "CREATE TABLE t (x)", nullptr, nullptr, nullptr);
        sqlite3_close(h);
    }
    QVERIFY(FilePrivacy::widen(file, 0644));
    DataDirectory::setOverride(data);
    AppDatabase db([] { return DataDirectory::databaseFilePath(); });
    LinkRepositorySqlite links(db);
    QCOMPARE(await(links.all()).size(), 0);
    COMPARE_MODE(data, 0700);
    COMPARE_MODE(file, 0600);
    db.close();
}

void TstOwnerOnlyFiles::iconsResultsAndBackups()
{
    QTemporaryDir root;
    const FaviconCache icons(root.filePath("favicons"));
    const std::optional<QString> icon = icons.store("example.com", QByteArray("\x89PNG\r\n\x1a\n", 8));
    QVERIFY(icon);
    COMPARE_MODE(icons.folder(), 0700);
    COMPARE_MODE(*icon, 0600);

    const LinkCheckStore results(root.filePath("checks/" + LinkCheckStore::fileName));
    LinkCheckReport report;
    report.checkedAt = Instant::fromUtc(2025, 1, 1, 0, 0, 0);
    QVERIFY(results.save(report));
    COMPARE_MODE(root.filePath("checks"), 0700);
    COMPARE_MODE(results.path(), 0600);

    const DailyBackupFolder backups(DailyBackupFolder::inDataFolder(root.filePath("lib")));
    const QString copy = backups.write("{}", QDate(2025, 1, 2));
    COMPARE_MODE(backups.folder(), 0700);
    COMPARE_MODE(copy, 0600);
}

// An import's icons, written in one go: each file whole and owner-only, an
// older icon replaced, a link at an icon's name replaced rather than written
// through, a name that cannot be had answered false, and nothing temporary
// left behind.
void TstOwnerOnlyFiles::iconsWrittenTogether()
{
    QTemporaryDir root;
    const FaviconCache icons(root.filePath("favicons"));
    QVERIFY(icons.store("old.example", "old bytes"));
    QFile outside(root.filePath("outside.txt"));
    QVERIFY(outside.open(QIODevice::WriteOnly));
    outside.write("keep me");
    outside.close();
    QVERIFY(QFile::link(outside.fileName(), QDir(icons.folder()).filePath(FaviconCache::fileNameFor("link.example"))));
    QVERIFY(QDir(icons.folder()).mkdir(FaviconCache::fileNameFor("taken.example")));

    const QByteArray big(300000, 'x');
    const QList<bool> written = icons.storeAll(
        {{"new.example", "new bytes"}, {"old.example", "newer bytes"}, {"link.example", big}, {"taken.example", "no"}});
    QCOMPARE(written, QList<bool>({true, true, true, false}));
    const auto bytesOf = [&](const char *host) {
        QFile f(QDir(icons.folder()).filePath(FaviconCache::fileNameFor(host)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    };
    QCOMPARE(bytesOf("new.example"), QByteArray("new bytes"));
    QCOMPARE(bytesOf("old.example"), QByteArray("newer bytes"));
    QCOMPARE(bytesOf("link.example"), big);
    QVERIFY(!QFileInfo(QDir(icons.folder()).filePath(FaviconCache::fileNameFor("link.example"))).isSymLink());
    QVERIFY(outside.open(QIODevice::ReadOnly));
    QCOMPARE(outside.readAll(), QByteArray("keep me"));
    for (const char *host : {"new.example", "old.example", "link.example"})
        COMPARE_MODE(QDir(icons.folder()).filePath(FaviconCache::fileNameFor(host)), 0600);
    QCOMPARE(QDir(icons.folder()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).size(), 4);

    // Without a folder to hold them nothing is written.
    QFile blocker(root.filePath("blocked"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const FaviconCache nowhere(root.filePath("blocked/favicons"));
    QCOMPARE(nowhere.storeAll({{"a.example", "a"}}), QList<bool>({false}));
}

void TstOwnerOnlyFiles::iconsOfTheSameBytes()
{
    // Many sites with one icon: the bytes are written once, yet every name
    // holds them whole, as a file of its own that a later write of one site
    // replaces for that site only. Names already taken (an older icon, a
    // link leading out, a folder) fare as they do with bytes of their own.
    QTemporaryDir root;
    const FaviconCache icons(root.filePath("favicons"));
    QVERIFY(icons.store("old.example", "old bytes"));
    QFile outside(root.filePath("outside.txt"));
    QVERIFY(outside.open(QIODevice::WriteOnly));
    outside.write("keep me");
    outside.close();
    const QDir folder(icons.folder());
    const auto pathOf = [&](const QString &host) { return folder.filePath(FaviconCache::fileNameFor(host)); };
    QVERIFY(QFile::link(outside.fileName(), pathOf("link.example")));
    QVERIFY(folder.mkdir(FaviconCache::fileNameFor("taken.example")));

    const QByteArray shared(5000, 's');
    const QStringList hosts = {"taken.example", "a.example", "old.example", "b.example", "link.example", "c.example"};
    QList<std::pair<QString, QByteArray>> files;
    for (const QString &host : hosts)
        files.append({host, shared});
    files.insert(2, {"other.example", "other bytes"});
    QCOMPARE(icons.storeAll(files), QList<bool>({false, true, true, true, true, true, true}));

    const auto bytesOf = [&](const QString &host) {
        QFile f(pathOf(host));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    };
    for (const QString &host : hosts.mid(1)) {
        QCOMPARE(bytesOf(host), shared);
        QVERIFY2(!QFileInfo(pathOf(host)).isSymLink(), qPrintable(host));
        COMPARE_MODE(pathOf(host), 0600);
    }
    QCOMPARE(bytesOf("other.example"), QByteArray("other bytes"));
    QVERIFY(outside.open(QIODevice::ReadOnly));
    QCOMPARE(outside.readAll(), QByteArray("keep me"));
#ifndef Q_OS_WIN
    // Written once: the new names share one file (Windows writes a copy for each).
    const auto inodeOf = [&](const QString &host) {
        struct stat st {};
        return ::lstat(QFile::encodeName(pathOf(host)).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    QVERIFY(inodeOf("a.example") != 0);
    QCOMPARE(inodeOf("b.example"), inodeOf("a.example"));
    QCOMPARE(inodeOf("c.example"), inodeOf("a.example"));
#endif
    // Nothing written beside the names is left over.
    QCOMPARE(folder.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).size(),
             7);

    // A site's new icon replaces its own file and no other.
    QVERIFY(icons.store("b.example", "b's own"));
    QCOMPARE(bytesOf("b.example"), QByteArray("b's own"));
    QCOMPARE(bytesOf("a.example"), shared);
    QCOMPARE(bytesOf("c.example"), shared);
}

void TstOwnerOnlyFiles::readOnlyLibraryStillOpensForReading()
{
    // Making the library private must not need write access to it: one the
    // user made read-only is still read, as before.
    TempLibrary lib;
    LinkRepositorySqlite links(*lib.db);
    await(links.upsert(Fixtures::link("l1", "c1", "Kept")));
    lib.db->close();
    ::chmod(QFile::encodeName(lib.path()).constData(), 0444);
    AppDatabase again([path = lib.path()] { return path; });
    LinkRepositorySqlite reader(again);
    QCOMPARE(await(reader.all()).size(), 1);
    COMPARE_MODE(lib.path(), 0400);
    again.close();
}

QTEST_GUILESS_MAIN(TstOwnerOnlyFiles)
#include "tst_owner_only_files.moc"
