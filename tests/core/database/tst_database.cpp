// The library database: schema creation and upgrades, instant text forms,
// whole-row upserts, transactions and change notification.
#include "core/database/app_database.h"
#include "core/database/schema.h"
#include "features/links/data/link_repository_sqlite.h"
#include "support/async_test.h"
#include "support/damaged_library.h"
#include "support/temp_library.h"
#include "features/settings/data/settings_repository.h"

#include <QSignalSpy>
#include <QtTest>

#include <sqlite3.h>
#include <chrono>
#include <thread>

using TestAsync::await;

// Runs the library database against real files and checks both what callers get and what ends up
// on disk. Most tests go through a repository, whose calls become jobs that await waits for, and
// then look at the file over a separate raw connection. Files are prepared before the first job,
// because that job is what opens, creates or upgrades the library. The damage tests compare the
// file byte for byte, and the watching tests count deliveries to see which writes re-run which
// queries.
class TstDatabase : public QObject {
    Q_OBJECT

private slots:
    void newFileGetsCurrentSchema();
    void migratesOlderFiles_data();
    void migratesOlderFiles();
    void notADatabaseIsReportedAndLeftAlone();
    void newerLibraryIsRefusedAndLeftAlone();
    void writeWaitsForAnotherProcessLock();
    void damagedLibraryIsNeverWrittenAgain_data();
    void damagedLibraryIsNeverWrittenAgain();
    void intactLibraryPassesTheCheck();
    void instantRead_data();
    void instantRead();
    void instantWrite_data();
    void instantWrite();
    void upsertOverwritesEveryColumn();
    void failedBatchLeavesTablesUnchanged();
    void constraintViolationRaises();
    void writeRedeliversObservedListOfOtherCategory();
    void observedQueriesAreSharedByKey();
    void latestUpdatedAtUsesWholeSeconds();
    void noReadStaysOpenBetweenJobs();
};

void TstDatabase::newFileGetsCurrentSchema()
{
    TempLibrary lib;
    LinkRepositorySqlite links(*lib.db);
    // This read is needed before the raw queries: it makes the library open the file and create
    // its tables.
    QCOMPARE(await(links.all()).size(), 0);
    QCOMPARE(lib.rawScalar("PRAGMA user_version"), QString("3"));
    // The names are sorted in an inner query so that the joined text has a fixed order to compare
    // with.
    QCOMPARE(lib.rawScalar("SELECT group_concat(name, ',') FROM (SELECT name FROM sqlite_master WHERE type='table' "
                           "ORDER BY name)"),
             QString("categories,links,settings_entries,view_preferences"));
    // The name filter leaves out the indexes SQLite makes by itself for the text primary keys,
    // whose names start with sqlite_autoindex.
    QCOMPARE(lib.rawScalar("SELECT group_concat(name, ',') FROM (SELECT name FROM sqlite_master WHERE type='index' "
                           "AND name LIKE 'idx_%' ORDER BY name)"),
             QString("idx_categories_deleted,idx_categories_parent,idx_categories_pinned,idx_links_category,"
                     "idx_links_deleted,idx_links_favorite"));
}

// Hand-made files of the older schema versions, as the app once wrote them.
static const char *v1Schema =
    "CREATE TABLE categories (id TEXT NOT NULL, parent_id TEXT NULL, name TEXT NOT NULL, icon_key TEXT NULL, "
    "color_hex TEXT NULL, created_at TEXT NOT NULL, updated_at TEXT NOT NULL, deleted_at TEXT NULL, PRIMARY KEY (id));"
    "CREATE TABLE links (id TEXT NOT NULL, category_id TEXT NOT NULL, title TEXT NOT NULL, url TEXT NOT NULL, "
    "description TEXT NULL, website_name TEXT NULL, favicon_url TEXT NULL, favicon_path TEXT NULL, "
    "is_favorite INTEGER NOT NULL DEFAULT 0 CHECK (is_favorite IN (0, 1)), created_at TEXT NOT NULL, "
    "updated_at TEXT NOT NULL, last_opened_at TEXT NULL, open_count INTEGER NOT NULL DEFAULT 0, "
    "deleted_at TEXT NULL, PRIMARY KEY (id));"
    "CREATE TABLE settings_entries (key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (key));"
    "CREATE INDEX idx_categories_parent ON categories (parent_id);"
    "CREATE INDEX idx_categories_deleted ON categories (deleted_at);"
    "CREATE INDEX idx_links_category ON links (category_id);"
    "CREATE INDEX idx_links_favorite ON links (is_favorite);"
    "CREATE INDEX idx_links_deleted ON links (deleted_at);"
    "INSERT INTO categories VALUES ('c1', NULL, 'News', NULL, NULL, '2024-01-01T00:00:00.000Z', "
    "'2024-01-01T00:00:00.000Z', NULL);"
    "INSERT INTO links (id, category_id, title, url, created_at, updated_at, open_count) VALUES ('l1', 'c1', 'Paper', "
    "'https://paper.example', '2024-01-01T00:00:00.000Z', '2024-01-01T00:00:00.000Z', 4);"
    "INSERT INTO settings_entries VALUES ('theme_mode', 'dark');";

void TstDatabase::migratesOlderFiles_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("viewPrefRows");
    QTest::addColumn<bool>("expectUpgradeColumns");

    // An empty setup means nothing is written beforehand, so the library starts from a file
    // without a version stamp, which SQLite reports as 0.
    QTest::newRow("version 0, empty file") << QString() << 0 << true;
    // This version has no view_preferences table. The upgrade must add it, and its expected row
    // count is therefore 0.
    QTest::newRow("version 1") << QString(v1Schema) + "PRAGMA user_version = 1;" << 0 << true;
    // The same base plus a view_preferences table holding one row, which has to survive the
    // upgrade: recreating the table would bring the count to 0.
    QTest::newRow("version 2 keeps view preferences")
        << QString(v1Schema)
               + "CREATE TABLE view_preferences (view_key TEXT NOT NULL, pref_key TEXT NOT NULL, value TEXT NOT NULL, "
                 "PRIMARY KEY (view_key, pref_key));"
                 "INSERT INTO view_preferences VALUES ('home', 'sort', 'name:desc');"
                 "PRAGMA user_version = 2;"
        << 1 << true;
}

void TstDatabase::migratesOlderFiles()
{
    QFETCH(QString, setup);
    QFETCH(int, viewPrefRows);
    QFETCH(bool, expectUpgradeColumns);

    TempLibrary lib;
    if (!setup.isEmpty())
        lib.rawExec(setup);
    // lib.db existed before the setup ran, but it has not opened the file yet. The read below is
    // the first job and carries out the upgrade.
    LinkRepositorySqlite links(*lib.db);
    const auto all = await(links.all());
    // Closed first, so that the checks below see what was really stored in the file and not the
    // state of an open connection.
    lib.db->close();

    QCOMPARE(lib.rawScalar("PRAGMA user_version"), QString("3"));
    if (!setup.isEmpty()) {
        // Links and settings are untouched.
        QCOMPARE(all.size(), 1);
        QCOMPARE(all.first().openCount, 4);
        QCOMPARE(lib.rawScalar("SELECT value FROM settings_entries WHERE key = 'theme_mode'"), QString("dark"));
    }
    const QString categoryColumns = lib.rawScalar("SELECT group_concat(name, ',') FROM pragma_table_info('categories')");
    QCOMPARE(categoryColumns.contains("pinned_at"), expectUpgradeColumns);
    if (expectUpgradeColumns && !setup.isEmpty()) {
        // SQLite adds new columns at the end of a table, so an upgraded table ends with these
        // three in the order they were added. A table created from nothing is not held to that
        // order.
        QVERIFY(categoryColumns.endsWith("last_opened_at,open_count,pinned_at"));
        // The category was inserted before the column existed, so its 0 comes from the default
        // given with the new column.
        QCOMPARE(lib.rawScalar("SELECT open_count FROM categories WHERE id = 'c1'"), QString("0"));
        QCOMPARE(lib.rawScalar("SELECT count(*) FROM sqlite_master WHERE name = 'idx_categories_pinned'"), QString("1"));
    }
    if (viewPrefRows >= 0)
        QCOMPARE(lib.rawScalar("SELECT count(*) FROM view_preferences"), QString::number(viewPrefRows));
}

void TstDatabase::notADatabaseIsReportedAndLeftAlone()
{
    TempLibrary lib;
    // Far longer than a database header, so the refusal comes from the content and not from a file
    // that is too short.
    const QByteArray garbage(5000, 'x');
    {
        // The inner scope closes the file, which flushes the bytes to disk before the library
        // opens it.
        QFile f(lib.path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(garbage);
    }
    LinkRepositorySqlite links(*lib.db);
    try {
        await(links.all());
        QFAIL("opening a non-database file must fail");
    } catch (const DatabaseError &e) {
        // The words come from SQLite's own message, so its reason must reach the caller inside the
        // exception.
        QVERIFY2(QString(e.what()).contains("not a database"), e.what());
    }
    lib.db->close();
    QFile f(lib.path());
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Equal bytes show that the failed opening neither replaced the file with a new library nor
    // wrote a header into it.
    QCOMPARE(f.readAll(), garbage);
}

void TstDatabase::newerLibraryIsRefusedAndLeftAlone()
{
    // A file a later version wrote: nothing is created, altered or stamped.
    TempLibrary lib;
    // One above the current version 3, with the tables of version 1: if the number were ignored,
    // the upgrade would have columns to add and the comparison below would notice.
    lib.rawExec(QString(v1Schema) + "PRAGMA user_version = 4;");
    // Takes the full text of the table and index definitions, so an altered column shows up as
    // well as a new table. Automatic indexes have no text and group_concat skips them.
    const QString schemaBefore = lib.rawScalar("SELECT group_concat(sql, ';') FROM sqlite_master");
    LinkRepositorySqlite links(*lib.db);
    try {
        await(links.all());
        QFAIL("a library of a newer version must be refused");
    } catch (const DatabaseError &e) {
        QVERIFY2(QString(e.what()).contains("newer version of Quillbox"), e.what());
    }
    lib.db->close();
    QCOMPARE(lib.rawScalar("PRAGMA user_version"), QString("4"));
    QCOMPARE(lib.rawScalar("SELECT group_concat(sql, ';') FROM sqlite_master"), schemaBefore);
    QCOMPARE(lib.rawScalar("SELECT count(*) FROM links"), QString("1"));
}

void TstDatabase::writeWaitsForAnotherProcessLock()
{
    // Another connection (in real use, quillbox-cli) holds the write lock for
    // a moment: the library's write waits for it instead of failing.
    TempLibrary lib;
    LinkRepositorySqlite links(*lib.db);
    // Creates the schema before the lock is taken, so the wait measured below is that of a plain
    // write and not of the first opening.
    QCOMPARE(await(links.all()).size(), 0);
    sqlite3 *other = nullptr;
    QCOMPARE(sqlite3_open(lib.path().toUtf8().constData(), &other), SQLITE_OK);
    // EXCLUSIVE takes the lock at once. A plain BEGIN would wait for the first statement that
    // needs it, and nothing would be blocked.
    QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The release needs its own thread, because this one is waiting for the write. The connection
    // is not used here again until that thread has been joined.
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    QElapsedTimer timer;
    timer.start();
    const Link waited = Fixtures::link("l1", "c1", "Waited");
    try {
        // The 20 seconds are the limit for the await, far above the 700 ms the lock is held.
        await(links.upsert(waited), 20000);
    } catch (const std::exception &e) {
        // Joined on the failure path too: destroying a thread that is still joinable ends the
        // whole process, and the connection may not be closed while the thread uses it.
        release.join();
        sqlite3_close(other);
        QFAIL(e.what());
    }
    release.join();
    sqlite3_close(other);
    // The hold lasts 700 ms, but the timer starts a little after the thread does, so the measured
    // time may be shorter. The 600 leaves room for that and still proves a real wait.
    QVERIFY(timer.elapsed() >= 600);
    QCOMPARE(lib.rawScalar("SELECT title FROM links WHERE id = 'l1'"), QString("Waited"));
}

void TstDatabase::damagedLibraryIsNeverWrittenAgain_data()
{
    QTest::addColumn<QString>("damage");   // "page" or "header"
    QTest::addColumn<QString>("foundBy"); // "statement" or "check"
    // Reading all links has to walk the damaged page, so the error comes out of an ordinary query.
    QTest::newRow("damaged page met by a statement") << "page" << "statement";
    // The settings never touch the links' pages: only the check finds them.
    QTest::newRow("damaged page found by the background check") << "page" << "check";
    QTest::newRow("garbage header: not a database") << "header" << "statement";
}

void TstDatabase::damagedLibraryIsNeverWrittenAgain()
{
    QFETCH(QString, damage);
    QFETCH(QString, foundBy);
    QTemporaryDir dir;
    const QString path = dir.filePath("quill_keeper.sqlite");
    QVERIFY(DamagedLibrary::writeLibrary(path, 500) >= 50);
    if (damage == "page")
        DamagedLibrary::overwritePage(path, DamagedLibrary::middleLeafPage(path, "links"));
    else
        DamagedLibrary::overwriteHeader(path);
    // Taken after the damage was done, so the comparison at the end shows just what the library
    // did to the file.
    const QByteArray before = DamagedLibrary::bytesOf(path);

    AppDatabase db([path] { return path; });
    // Connected before the first job, because the signal may be sent as soon as that job fails.
    QSignalSpy damaged(&db, &AppDatabase::damaged);
    LinkRepositorySqlite links(db);
    SettingsRepositorySqlite settings(db);
    if (foundBy == "check") {
        // The settings can still be read, and the library does not count as damaged yet. This
        // shows that the later finding belongs to the check and not to opening the file.
        QCOMPARE(await(settings.getAll()).size(), 0);
        QVERIFY(!db.isDamaged());
        db.checkIntegrityInBackground();
    } else {
        // The statement that meets the damage already throws the special error, not a general
        // database error followed by this one on later calls.
        QVERIFY_THROWS_EXCEPTION(LibraryDamagedError, await(links.all()));
    }
    // Keeps the event loop running while it waits, since the signal can arrive after the failed
    // job has been reported, and the background check has no result to await.
    QTRY_COMPARE_WITH_TIMEOUT(damaged.size(), 1, 20000);
    QVERIFY(db.isDamaged());
    QVERIFY2(damaged.first().first().toString().contains("damaged"), qPrintable(damaged.first().first().toString()));

    // Every later job is refused before it reaches the file, reads included.
    QVERIFY_THROWS_EXCEPTION(LibraryDamagedError, await(links.upsert(Fixtures::link("new", "c1", "New"))));
    QVERIFY_THROWS_EXCEPTION(LibraryDamagedError, await(settings.set("theme_mode", "dark")));
    QVERIFY_THROWS_EXCEPTION(LibraryDamagedError, await(links.deleteAll()));
    QVERIFY_THROWS_EXCEPTION(LibraryDamagedError, await(settings.getAll()));
    // Even the check is turned away: once damage is known, it is not looked for again.
    QVERIFY_THROWS_EXCEPTION(LibraryDamagedError, await(db.checkIntegrity()));
    db.close();
    // The refusals above must not announce the damage again, so one report is all a listener gets.
    QCOMPARE(damaged.size(), 1);
    QVERIFY(DamagedLibrary::bytesOf(path) == before);
    // SQLite's rollback journal appears beside the file when a write begins, so its absence shows
    // that none was started.
    QVERIFY(!QFile::exists(path + "-journal"));
}

void TstDatabase::intactLibraryPassesTheCheck()
{
    // The same library undamaged: the check and every statement go through.
    QTemporaryDir dir;
    const QString path = dir.filePath("quill_keeper.sqlite");
    DamagedLibrary::writeLibrary(path, 500);
    AppDatabase db([path] { return path; });
    QSignalSpy damaged(&db, &AppDatabase::damaged);
    LinkRepositorySqlite links(db);
    // Awaiting this is the assertion: had the check found damage, the exception would fail the
    // test.
    await(db.checkIntegrity());
    QCOMPARE(await(links.all()).size(), 500);
    await(links.upsert(Fixtures::link("new", "c1", "New")));
    db.checkIntegrityInBackground();
    // Both steps are needed before counting signals. Draining waits for the background check to
    // finish, and processing events delivers a signal it may have queued; without them the count
    // could be 0 just because nothing had arrived yet.
    db.drain();
    QCoreApplication::processEvents();
    QCOMPARE(damaged.size(), 0);
    QVERIFY(!db.isDamaged());
    // The 500 links written at the start and the one added between the two checks.
    QCOMPARE(await(links.all()).size(), 501);
}

void TstDatabase::instantRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("expectedMicros"); // -1: rejected
    // Expected values are built from UTC parts on one day, so the rows differ just in how the text
    // spells the time.
    const auto at = [](int h, int m, int s, int us) { return qint64(Instant::fromUtc(2024, 5, 1, h, m, s, us).micros()); };
    QTest::newRow("UTC with Z") << "2024-05-01T12:34:56.789Z" << at(12, 34, 56, 789000);
    QTest::newRow("SQLite's blank form") << "2024-05-01 12:34:56" << at(12, 34, 56, 0);
    // A zone ahead of UTC is subtracted: 15:34:56 at +03:00 is 12:34:56 UTC.
    QTest::newRow("blank then +03:00") << "2024-05-01T15:34:56.789 +03:00" << at(12, 34, 56, 789000);
    QTest::newRow("offset without colon") << "2024-05-01T15:34:56+0300" << at(12, 34, 56, 0);
    // A zone behind UTC is added: 10:34:56 at -02 is again 12:34:56 UTC.
    QTest::newRow("hours-only offset") << "2024-05-01T10:34:56-02" << at(12, 34, 56, 0);
    QTest::newRow("microseconds") << "2024-05-01T12:34:56.789123Z" << at(12, 34, 56, 789123);
    // Fraction digits are read from the left, so ".5" is 500000 microseconds and not 5.
    QTest::newRow("no zone is UTC") << "2024-05-01T12:34:56.5" << at(12, 34, 56, 500000);
    // Seven digits are cut to six, not rounded: .7891239 gives 789123, where rounding would give
    // 789124.
    QTest::newRow("extra fraction digits truncated") << "2024-05-01T12:34:56.7891239Z" << at(12, 34, 56, 789123);
    QTest::newRow("not a date") << "yesterday" << qint64(-1);
    // An impossible month is refused, not carried over into January of the next year.
    QTest::newRow("bad month") << "2024-13-01T00:00:00Z" << qint64(-1);
    // The first part is a complete, valid time, so accepting it would mean the rest of the text
    // was ignored.
    QTest::newRow("trailing junk") << "2024-05-01T12:34:56Zjunk" << qint64(-1);
}

void TstDatabase::instantRead()
{
    QFETCH(QString, text);
    QFETCH(qint64, expectedMicros);
    const auto parsed = Instant::parse(text);
    // A negative number can mark rejection because none of the accepted rows lies before 1970.
    if (expectedMicros < 0) {
        QVERIFY(!parsed.has_value());
        return;
    }
    QVERIFY(parsed.has_value());
    QCOMPARE(parsed->micros(), expectedMicros);
}

void TstDatabase::instantWrite_data()
{
    QTest::addColumn<qint64>("micros");
    QTest::addColumn<QString>("text");
    // Three fraction digits are written when the microseconds make whole milliseconds: 789000
    // becomes .789.
    QTest::newRow("milliseconds only") << (qint64)Instant::fromUtc(2024, 5, 1, 12, 34, 56, 789000).micros()
                                       << "2024-05-01T12:34:56.789Z";
    // The last 123 microseconds do not fit into milliseconds, so six digits are written.
    QTest::newRow("with microseconds") << (qint64)Instant::fromUtc(2024, 5, 1, 12, 34, 56, 789123).micros()
                                       << "2024-05-01T12:34:56.789123Z";
    // The fraction stays even when it is zero, so a whole second is still written with .000.
    QTest::newRow("whole second") << (qint64)Instant::fromUtc(1999, 12, 31, 23, 59, 59).micros() << "1999-12-31T23:59:59.000Z";
    // The count is negative here. Dividing towards zero would leave a remainder of -999999
    // microseconds; the seconds must be rounded down to get the fraction .000001.
    QTest::newRow("before 1970") << (qint64)Instant::fromUtc(1969, 7, 20, 20, 17, 40, 1).micros()
                                 << "1969-07-20T20:17:40.000001Z";
}

void TstDatabase::instantWrite()
{
    QFETCH(qint64, micros);
    QFETCH(QString, text);
    const Instant i = Instant::fromMicros(micros);
    QCOMPARE(i.toIsoString(), text);
    // Reading the text back gives the same count, so nothing is lost when a time is stored and
    // loaded.
    QCOMPARE(Instant::parse(text)->micros(), micros);
}

void TstDatabase::upsertOverwritesEveryColumn()
{
    TempLibrary lib;
    LinkRepositorySqlite links(*lib.db);
    Link first = Fixtures::link("l1", "c1", "Old");
    // The first version fills the optional fields so that the second, which leaves them unset, has
    // something to clear.
    first.description = "desc";
    first.websiteName = "site";
    first.faviconUrl = "https://x/favicon.ico";
    first.faviconPath = "/tmp/x.ico";
    first.isFavorite = true;
    first.lastOpenedAt = Instant::fromUtc(2024, 6, 1);
    first.openCount = 7;
    first.deletedAt = Instant::fromUtc(2024, 6, 2);
    await(links.upsert(first));

    Link second = Fixtures::link("l1", "c2", "New", "https://new.example");
    // The creation time is replaced as well, not kept from the first insert, and its odd
    // microseconds show that the stored text keeps full precision.
    second.createdAt = Instant::fromUtc(2020, 1, 1, 0, 0, 0, 123456);
    await(links.upsert(second));

    const auto stored = await(links.findById("l1"));
    QVERIFY(stored.has_value());
    // Compares the whole link: an upsert that skipped unset fields would leave the old description
    // or deletion time behind.
    QCOMPARE(*stored, second);
    // The same id must replace the row, even though the link moved to another category.
    QCOMPARE(lib.rawScalar("SELECT count(*) FROM links"), QString("1"));
}

void TstDatabase::failedBatchLeavesTablesUnchanged()
{
    TempLibrary lib;
    LinkRepositorySqlite links(*lib.db);
    await(links.upsert(Fixtures::link("keep", "c1", "Keep")));
    try {
        // Two statements succeed before the third breaks the NOT NULL rule on title. The function
        // runs as one transaction, so both earlier changes must be undone.
        await(lib.db->write(tables(DbTable::Links), [](SqliteConnection &c) {
            c.exec("INSERT INTO links (id, category_id, title, url, created_at, updated_at) VALUES "
                   "('new', 'c1', 't', 'u', 'x', 'x')");
            c.exec("UPDATE links SET title = 'Changed' WHERE id = 'keep'");
            c.exec("INSERT INTO links (id, category_id, title, url, created_at, updated_at) VALUES "
                   "('bad', 'c1', NULL, 'u', 'x', 'x')");
        }));
        QFAIL("the batch must fail");
    } catch (const DatabaseError &) {
    }
    const auto all = await(links.all());
    // One link means the insert of 'new' was rolled back; the title below shows the same for the
    // update.
    QCOMPARE(all.size(), 1);
    QCOMPARE(all.first().title, QString("Keep"));
}

void TstDatabase::constraintViolationRaises()
{
    TempLibrary lib;
    LinkRepositorySqlite links(*lib.db);
    await(links.all());
    // A 2 in is_favorite breaks the CHECK that admits 0 and 1. The error raised inside the job
    // must travel through await to the caller.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, await(lib.db->write(tables(DbTable::Links), [](SqliteConnection &c) {
        c.exec("INSERT INTO links (id, category_id, title, url, is_favorite, created_at, updated_at) VALUES "
               "('l', 'c', 't', 'u', 2, 'x', 'x')");
    })));
    QCOMPARE(lib.rawScalar("SELECT count(*) FROM links"), QString("0"));
}

void TstDatabase::writeRedeliversObservedListOfOtherCategory()
{
    TempLibrary lib;
    LinkRepositorySqlite links(*lib.db);
    await(links.upsertAll({Fixtures::link("a", "cat-a", "Alpha"), Fixtures::link("b", "cat-b", "Beta")}));
    auto live = links.watchInCategory("cat-a");
    // The first result has to be in before deliveries are counted, or it could be mistaken for the
    // one caused by the write.
    QVERIFY(TestAsync::waitUntil([&] { return live->hasValue(); }));
    const auto before = live->deliveries();
    QCOMPARE(live->value()->size(), 1);

    // The changed link is in the other category, yet the watched list is delivered again: a write
    // refreshes queries by the table it names, not by the rows it touched.
    await(links.upsert(Fixtures::link("b", "cat-b", "Beta renamed")));
    // The write's own awaiter resumes after the refreshed results are delivered.
    QCOMPARE(live->deliveries(), before + 1);
    QCOMPARE(live->value()->size(), 1);
    QCOMPARE(live->value()->first().title, QString("Alpha"));

    // A trashed link leaves the active list at once.
    await(links.upsert(Fixtures::link("a", "cat-a", "Alpha").withDeletedAt(Instant::fromUtc(2024, 7, 1))));
    // Read without waiting, because the refreshed list is delivered before the awaited write
    // returns.
    QCOMPARE(live->value()->size(), 0);
}

void TstDatabase::observedQueriesAreSharedByKey()
{
    TempLibrary lib;
    LinkRepositorySqlite links(*lib.db);
    auto a = links.watchActiveCount();
    auto b = links.watchActiveCount();
    // Two requests for the same query give one shared object, so a write runs the query once for
    // both.
    QCOMPARE(a.get(), b.get());
    QVERIFY(TestAsync::waitUntil([&] { return a->hasValue(); }));
    await(links.upsert(Fixtures::link("x", "c", "X")));
    // Seen through b although the wait above was on a, and already up to date when the write
    // returns.
    QCOMPARE(*b->value(), qint64(1));
    // Settings writes do not re-run link queries.
    const auto n = a->deliveries();
    // The table set passed to write decides which queries run again. Naming Settings alone leaves
    // the link count as it was.
    await(lib.db->write(tables(DbTable::Settings),
                        [](SqliteConnection &c) { c.exec("INSERT INTO settings_entries VALUES ('k', 'v')"); }));
    QCOMPARE(a->deliveries(), n);
}

void TstDatabase::latestUpdatedAtUsesWholeSeconds()
{
    TempLibrary lib;
    LinkRepositorySqlite links(*lib.db);
    // An empty table gives no value at all, not a time at the start of 1970.
    QVERIFY(!await(links.latestUpdatedAt()).has_value());
    await(links.upsert(Fixtures::link("x", "c", "X").withUpdatedAt(Instant::fromUtc(2024, 5, 1, 12, 34, 56, 789000))));
    // The link was stored with 56.789 seconds and comes back as 56: the fraction is cut off, not
    // rounded up to 57.
    QCOMPARE(await(links.latestUpdatedAt()), std::optional<Instant>(Instant::fromUtc(2024, 5, 1, 12, 34, 56)));
}

void TstDatabase::noReadStaysOpenBetweenJobs()
{
    // A lookup that stops after its first row must not keep the file's read
    // lock: another program (the command-line tool) has to be able to write.
    TempLibrary lib;
    LinkRepositorySqlite links(*lib.db);
    await(links.upsertAll({Fixtures::link("a", "c", "A"), Fixtures::link("b", "c", "B")}));
    QVERIFY(await(links.findById("a")).has_value());
    // A watched query is added on purpose: it stays alive after its result arrives, but must not
    // keep a read open.
    auto count = links.watchActiveCount();
    QVERIFY(TestAsync::waitUntil([&] { return count->hasValue(); }));
    // Waits until the queued jobs are done, so a lock found below would be one left behind and not
    // one still in use.
    lib.db->drain();
    // IMMEDIATE claims the write lock at the start. With a rollback journal, COMMIT also needs the
    // readers gone, so a statement that was not reset would make this fail.
    lib.rawExec("BEGIN IMMEDIATE; INSERT INTO settings_entries VALUES ('x', 'y'); COMMIT;");
    QCOMPARE(lib.rawScalar("SELECT value FROM settings_entries WHERE key = 'x'"), QString("y"));
}

// Runs with a core application and no display, which still provides the event loop that the
// signals and waits need.
QTEST_GUILESS_MAIN(TstDatabase)
#include "tst_database.moc"
