// The backup service over a real library file: a round trip reproduces the
// live library, and every way an import can fail — a bad document, a
// precondition that says no, a database error, the process killed in the
// middle of the write — leaves the library exactly as it was.
#include "features/backup/application/backup_service.h"
#include "features/backup/data/backup_files.h"
#include "features/backup/domain/backup_codec.h"
#include "features/backup/domain/backup_format_exception.h"
#include "features/backup/domain/import_aborted_exception.h"
#include "features/categories/data/category_repository_sqlite.h"
#include "features/links/data/link_repository_sqlite.h"
#include "features/settings/data/settings_repository.h"
#include "features/view_preferences/data/view_preference_repository.h"
#include "support/async_test.h"
#include "support/temp_library.h"

#include <QBuffer>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>
#include <thread>

namespace {

// Checks the backup service by comparing what an SQLite library holds before and after exports and
// imports. The same executable plays two roles: with this environment variable unset, main runs
// the tests; with it set, main runs a single restore that stops halfway so that the parent test
// can kill it. Most tests build a temporary library, fill it with seed, run the service on it,
// then look at the result through dumpLibrary, raw SQL or a second export. The libraries are local
// to each test, so no records pass from one test to another.
const char kChildEnv[] = "QUILLBOX_TEST_RESTORE_CHILD";
const char kPauseId[] = "pause-here";

// Every row of the four tables, trashed ones included, in a fixed order:
// "exactly as it was" compared cell by cell.
QStringList dumpLibrary(const QString &path)
{
    // The dump opens its own connection beside the AppDatabase. READWRITE matters after the kill
    // test: SQLite must be able to write to the file to roll back a journal left by a dead
    // process, which a read-only connection cannot do. Without the CREATE flag a wrong path does
    // not produce a new empty library.
    sqlite3 *h = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
    QStringList rows;
    for (const char *sql : {"SELECT * FROM categories ORDER BY id", "SELECT * FROM links ORDER BY id",
                            "SELECT * FROM settings_entries ORDER BY key",
                            "SELECT * FROM view_preferences ORDER BY view_key, pref_key"}) {
        sqlite3_stmt *st = nullptr;
        // A table that cannot be read adds an error row instead of vanishing, so a failed read
        // never looks like an empty table. SQLite leaves the statement null when prepare fails, so
        // skipping the finalize leaks nothing.
        if (sqlite3_prepare_v2(h, sql, -1, &st, nullptr) != SQLITE_OK) {
            rows << QStringLiteral("prepare failed: ") + QString::fromUtf8(sqlite3_errmsg(h));
            continue;
        }
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList cells;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                // SQLite hands out every value as text, and a null pointer stands for SQL NULL.
                // Giving NULL its own marker keeps it apart from an empty string, so a column that
                // changed from one to the other shows up. The pointer is only good until the next
                // step, so the text is copied at once.
                const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(st, i));
                cells << (t ? QString::fromUtf8(t) : QStringLiteral("<null>"));
            }
            // Field 3 of the query, counted from zero and split at blanks, is the table name:
            // "SELECT * FROM links ORDER BY id" gives "links", and its rows become "links:"
            // followed by the cells. The queries must keep this word order.
            rows << QString::fromUtf8(sql).section(u' ', 3, 3) + u':' + cells.join(u'|');
        }
        // Each statement has to be finalized before the close below, because sqlite3_close refuses
        // to close a connection that still has statements open.
        sqlite3_finalize(st);
    }
    sqlite3_close(h);
    return rows;
}

// A library with something in every table and every optional field used,
// plus trashed records that a backup leaves out.
void seed(AppDatabase &db)
{
    CategoryRepositorySqlite categories(db);
    LinkRepositorySqlite links(db);
    SettingsRepositorySqlite settings(db);
    ViewPreferenceRepositorySqlite prefs(db);

    Category work = Fixtures::category(QStringLiteral("c-work"), std::nullopt, QStringLiteral("Work"));
    work.iconKey = QStringLiteral("work");
    work.colorHex = QStringLiteral("#3366FF");
    // The last argument is microseconds. 123456 uses all six digits, so a format that kept only
    // milliseconds would lose the 456 and fail the round trip.
    work.pinnedAt = Instant::fromUtc(2024, 6, 1, 8, 30, 0, 123456);
    work.lastOpenedAt = Instant::fromUtc(2024, 6, 2, 9, 0, 0, 1000);
    work.openCount = 7;
    Category child = Fixtures::category(QStringLiteral("c-child"), QStringLiteral("c-work"), QStringLiteral("قراءة"));
    // The parent c-missing is never stored anywhere, and the name is a null string. The round trip
    // test relies on this record coming back without a parent.
    Category orphan = Fixtures::category(QStringLiteral("c-orphan"), QStringLiteral("c-missing"), QString());
    Category gone = Fixtures::category(QStringLiteral("c-gone"), std::nullopt, QStringLiteral("Old"));
    // A deletion time is what marks a record as trashed. This category and the link l-trashed
    // bring the stored rows to four in each table, of which three are live.
    gone.deletedAt = Instant::fromUtc(2024, 7, 1);
    const CategoryList allCategories{work, child, orphan, gone};
    auto t1 = categories.upsertAll(allCategories);
    TestAsync::await(std::move(t1));

    Link full = Fixtures::link(QStringLiteral("l-full"), QStringLiteral("c-work"), QStringLiteral("Ünïcödé ✓ title"),
                               QStringLiteral("https://www.example.com/a?b=c#d"));
    full.description = QStringLiteral("line one\nline \"two\"");
    full.websiteName = QStringLiteral("Example");
    full.faviconUrl = QStringLiteral("https://www.example.com/favicon.ico");
    full.faviconPath = QStringLiteral("/home/someone/favicons/abc.png");
    full.isFavorite = true;
    full.lastOpenedAt = Instant::fromUtc(2024, 6, 3, 10, 11, 12, 999999);
    full.openCount = 42;
    full.updatedAt = Instant::fromUtc(2024, 6, 3, 10, 11, 12, 5);
    Link plain = Fixtures::link(QStringLiteral("l-plain"), QStringLiteral("c-child"), QStringLiteral("Plain"));
    // This link names a category that does not exist and has neither title nor URL. It still
    // counts among the three live links that an export must carry.
    Link dangling = Fixtures::link(QStringLiteral("l-dangling"), QStringLiteral("c-nowhere"), QString(), QString());
    dangling.url = QString();
    Link trashed = Fixtures::link(QStringLiteral("l-trashed"), QStringLiteral("c-work"), QStringLiteral("Bin"));
    trashed.deletedAt = Instant::fromUtc(2024, 7, 2);
    const LinkList allLinks{full, plain, dangling, trashed};
    auto t2 = links.upsertAll(allLinks);
    TestAsync::await(std::move(t2));

    // The documents built by documentWith say "light" here, so an import that was applied, even in
    // part, can be told from the seeded "dark".
    auto t3 = settings.set(QStringLiteral("theme_mode"), QStringLiteral("dark"));
    TestAsync::await(std::move(t3));
    auto t4 = settings.set(QStringLiteral("language"), QStringLiteral("ar"));
    TestAsync::await(std::move(t4));
    auto t5 = prefs.set(QStringLiteral("home"), QStringLiteral("sort"), QStringLiteral("title_asc"));
    TestAsync::await(std::move(t5));
    auto t6 = prefs.set(QStringLiteral("category:c-work"), QStringLiteral("grouping"), QStringLiteral("website"));
    TestAsync::await(std::move(t6));
}

// Goes through a new BackupService on each call and waits for the result, so two calls on the same
// library differ only in their export time.
QByteArray exportOf(AppDatabase &db)
{
    BackupService service(db);
    return TestAsync::await(service.exportBackup());
}

// The document without its export time, for comparing two exports.
BackupData contentOf(const QByteArray &json)
{
    BackupData data = decodeBackupUtf8(json);
    // Resetting the time to a default Instant lets two BackupData values be compared as a whole,
    // where the moment of export would otherwise make them unequal.
    data.exportedAt = Instant();
    return data;
}

// Expects the link objects separated by commas and without the surrounding brackets; the template
// supplies those, along with the one category n1 and one setting. An empty string gives a document
// with no links.
QByteArray documentWith(const QString &linksJson)
{
    return QStringLiteral("{\"schemaVersion\": 3, \"categories\": [{\"id\": \"n1\", \"name\": \"New\", \"createdAt\": \"2025-01-01T00:00:00Z\", \"updatedAt\": \"2025-01-01T00:00:00Z\"}], \"links\": [%1], \"settings\": {\"theme_mode\": \"light\"}}")
        .arg(linksJson)
        .toUtf8();
}

// A single arg call fills every %1, so "k1" yields the id k1, the title "T k1" and a URL ending in
// k1. The id goes in unescaped and must not contain quotes or backslashes. All links point at n1,
// the category that documentWith provides.
QString linkJson(const QString &id)
{
    return QStringLiteral("{\"id\": \"%1\", \"categoryId\": \"n1\", \"title\": \"T %1\", \"url\": \"https://x.example/%1\", \"createdAt\": \"2025-01-01T00:00:00Z\", \"updatedAt\": \"2025-01-01T00:00:00Z\"}")
        .arg(id);
}

// Version 1, no settings or view preferences, and one link id twice.
QByteArray oldVersionWithRepeatedId()
{
    // Both objects go into one arg call, which fills %1 and %2 in a single pass. The two share the
    // id "a" but differ in title, URL and category, so the surviving row shows which one won.
    return QStringLiteral("{\"schemaVersion\": 1, \"categories\": [], \"links\": [%1, %2]}")
        .arg(QStringLiteral("{\"id\": \"a\", \"categoryId\": \"x\", \"title\": \"A\", \"url\": \"https://a.example/\", \"createdAt\": \"2025-01-01T00:00:00Z\", \"updatedAt\": \"2025-01-01T00:00:00Z\"}"),
             QStringLiteral("{\"id\": \"a\", \"categoryId\": \"y\", \"title\": \"A again\", \"url\": \"https://a.example/2\", \"createdAt\": \"2025-01-01T00:00:00Z\", \"updatedAt\": \"2025-01-01T00:00:00Z\"}"))
        .toUtf8();
}

// The child side of the kill test: restores a document whose link kPauseId
// stops the write in the middle of the transaction and waits to be killed.
void pauseForKill(sqlite3_context *ctx, int, sqlite3_value **)
{
    // The parent waits for this exact text on a pipe, where stdout is normally buffered. Without
    // the flush the word would stay in this process while it sleeps, and the parent would not
    // learn that the write has begun.
    std::fputs("mid-apply\n", stdout);
    std::fflush(stdout);
    // Sleeping inside an SQL function holds up the INSERT that fired the trigger, and with it the
    // open transaction. Sixty seconds gives the parent time to look at the journal and kill the
    // process.
    std::this_thread::sleep_for(std::chrono::seconds(60));
    sqlite3_result_null(ctx);
}

// Runs in place of the tests. The exit code tells what went wrong if the process ends by itself: 3
// for an unreadable document, 4 for an import that threw, 0 for one that ran to its end.
int runRestoreChild(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The variable holds two paths, the library first and the document second, separated by a
    // newline. value() gives an empty string for a part that is not there, so a malformed variable
    // ends in exit code 3 when the document cannot be opened.
    const QStringList parts = qEnvironmentVariable(kChildEnv).split(u'\n');
    const QString dbPath = parts.value(0);
    QFile file(parts.value(1));
    if (!file.open(QIODevice::ReadOnly))
        return 3;
    AppDatabase db([dbPath] { return dbPath; });
    BackupService service(db);
    // The precondition serves here as a way onto the connection that will do the writing. SQL
    // functions and TEMP triggers belong to one connection, so they have to be set up on that very
    // one, and they disappear with it without changing the library file's own schema.
    BackupService::Precondition precondition = [](SqliteConnection &c) {
        sqlite3_create_function(c.handle(), "pause_for_kill", 0, SQLITE_UTF8, nullptr, pauseForKill, nullptr, nullptr);
        // The id in the trigger text must stay equal to kPauseId, since the parent uses that
        // constant for the last link of its document. AFTER INSERT means the row is already
        // written when the pause begins.
        c.exec("CREATE TEMP TRIGGER pause_import AFTER INSERT ON main.links WHEN NEW.id = 'pause-here' "
               "BEGIN SELECT pause_for_kill(); END");
        return true;
    };
    try {
        // The wait of 120 seconds is longer than the 60 second pause, so the timeout cannot end
        // the import while the parent still expects it to be paused.
        TestAsync::await(service.importBackup(file.readAll(), precondition), 120000);
    } catch (...) {
        return 4;
    }
    return 0; // reaching this means the pause never happened
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the test of the same name, which then runs once per row and reads its values with QFETCH.
class TestBackupService : public QObject {
    Q_OBJECT

private slots:
    void exportThenRestoreReproducesTheLiveLibrary()
    {
        TempLibrary source;
        seed(*source.db);
        const QByteArray exported = exportOf(*source.db);
        const BackupData data = contentOf(exported);
        QCOMPARE(data.schemaVersion, 3);
        QVERIFY(data.exportedAt == Instant());
        QCOMPARE(data.categories.size(), 3); // the trashed one is not part of a backup
        QCOMPARE(data.links.size(), 3);
        const BackupData decoded = decodeBackupUtf8(exported);
        // The document is decoded a second time because contentOf has wiped the time. Any moment
        // after the start of 2020 will do, which shows that a real export time was written.
        QVERIFY(decoded.exportedAt > Instant::fromUtc(2020, 1, 1));

        // Restored over a library that holds other records, trash included.
        TempLibrary target;
        // The same seed gives the target rows with the same ids as the document, trashed ones
        // among them. The restore must therefore replace existing rows as well as remove those the
        // document lacks.
        seed(*target.db);
        LinkRepositorySqlite targetLinks(*target.db);
        auto extra = targetLinks.upsert(Fixtures::link(QStringLiteral("l-extra"), QStringLiteral("c-work"),
                                                       QStringLiteral("Extra")));
        TestAsync::await(std::move(extra));
        BackupService service(*target.db);
        TestAsync::await(service.importBackup(exported));

        // The orphan, whose parent is in neither library, comes back at the
        // top level, where every screen shows it.
        BackupData expected = data;
        // This is the one permitted difference between document and result. c-child keeps its
        // parent, because c-work is part of the same document.
        for (Category &c : expected.categories) {
            if (c.id == QStringLiteral("c-orphan"))
                c.parentId = std::nullopt;
        }
        QCOMPARE(contentOf(exportOf(*target.db)), expected);
        // Nothing but the document: no trash, no extra link.
        QCOMPARE(target.rawScalar("SELECT COUNT(*) FROM links WHERE deleted_at IS NOT NULL"), QStringLiteral("0"));
        QCOMPARE(target.rawScalar("SELECT COUNT(*) FROM categories WHERE deleted_at IS NOT NULL"), QStringLiteral("0"));
        QCOMPARE(target.rawScalar("SELECT COUNT(*) FROM links"), QStringLiteral("3"));
        // Microseconds survive the trip through the document.
        QCOMPARE(target.rawScalar("SELECT last_opened_at FROM links WHERE id = 'l-full'"),
                 QStringLiteral("2024-06-03T10:11:12.999999Z"));
    }

    // The copy written straight into a file is the document exportBackup
    // gives, byte for byte but for its time, readable by this user only.
    void exportToAFileWritesTheSameDocumentOwnerOnly()
    {
        TempLibrary lib;
        seed(*lib.db);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("copy.json"));
        BackupService service(*lib.db);
        TestAsync::await(service.exportBackupTo(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        // The pattern matches one blank after the colon and runs to the closing quote, then is cut
        // from both texts. It depends on how the export lays out its JSON; if that changed, the
        // two times would stay in and the comparison would fail.
        const QRegularExpression time(QStringLiteral("\"exportedAt\": \"[^\"]*\""));
        QCOMPARE(QString::fromUtf8(written).replace(time, QString()),
                 QString::fromUtf8(exportOf(*lib.db)).replace(time, QString()));
        QCOMPARE(contentOf(written).links.size(), 3);
        // The mask names only the read and write bits of group and others. The owner's bits are
        // left out, so the test says nothing about them.
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
            | QFileDevice::ReadOther | QFileDevice::WriteOther;
        QCOMPARE(file.permissions() & others, QFileDevice::Permissions());
        // Comparing the whole folder listing also proves that no temporary file stays behind once
        // the copy is in place.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({QStringLiteral("copy.json")}));
    }

    // A copy that cannot be finished raises and leaves the file that was
    // there as it was, with nothing half-written beside it.
    void exportToAFileThatFailsLeavesNothing_data()
    {
        // The two rows fail at different ends: one closes the library so that there is nothing to
        // read from, the other gives a target folder that does not exist.
        QTest::addColumn<bool>("closeTheLibrary");
        QTest::addColumn<bool>("missingFolder");
        QTest::newRow("library unreadable") << true << false;
        QTest::newRow("folder missing") << false << true;
    }
    void exportToAFileThatFailsLeavesNothing()
    {
        QFETCH(bool, closeTheLibrary);
        QFETCH(bool, missingFolder);
        TempLibrary lib;
        seed(*lib.db);
        QTemporaryDir dir;
        const QString folder = missingFolder ? dir.filePath(QStringLiteral("gone")) : dir.path();
        const QString path = QDir(folder).filePath(QStringLiteral("copy.json"));
        if (!missingFolder) {
            // The file object lives only in this block, and its destructor closes it. That puts
            // "yesterday" on disk before the export tries to replace it.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("yesterday");
        }
        if (closeTheLibrary)
            lib.db->close();
        BackupService service(*lib.db);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, TestAsync::await(service.exportBackupTo(path)));
        if (missingFolder) {
            // A failed export must not create the missing folder on its way either.
            QVERIFY(!QFileInfo::exists(folder));
        } else {
            QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList({QStringLiteral("copy.json")}));
            QFile old(path);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("yesterday"));
        }
    }

    void restoreReplacesSettingsAndPreferencesEvenWhenTheDocumentHasNone()
    {
        TempLibrary lib;
        seed(*lib.db);
        BackupService service(*lib.db);
        // The document has no settings and no view preferences, and its category list is empty.
        // The seeded rows in those three tables must go all the same, since a restore replaces the
        // library and does not merge with it.
        const QByteArray doc = oldVersionWithRepeatedId();
        TestAsync::await(service.importBackup(doc));
        QCOMPARE(lib.rawScalar("SELECT COUNT(*) FROM settings_entries"), QStringLiteral("0"));
        QCOMPARE(lib.rawScalar("SELECT COUNT(*) FROM view_preferences"), QStringLiteral("0"));
        QCOMPARE(lib.rawScalar("SELECT COUNT(*) FROM categories"), QStringLiteral("0"));
        // A later record with an id already written replaces the earlier one.
        QCOMPARE(lib.rawScalar("SELECT group_concat(title || '@' || category_id) FROM links"), QStringLiteral("A again@y"));
    }

    void everyInstantColumnKeepsItsOwnValue()
    {
        // Rows with more distinct instants than any writer might keep at hand,
        // trashed ones too (a document may carry them).
        TempLibrary lib;
        BackupService service(*lib.db);
        // Every time column gets a date of its own, so two swapped columns cannot go unnoticed.
        // The input also mixes forms: a single microsecond, whole seconds, and an offset other
        // than UTC.
        const QByteArray doc = QByteArrayLiteral(
            "{\"schemaVersion\": 3, \"categories\": [{\"id\": \"c\", \"name\": \"C\", "
            "\"createdAt\": \"2020-01-01T00:00:00.000001Z\", \"updatedAt\": \"2020-01-02T00:00:00Z\", "
            "\"deletedAt\": \"2020-01-03T00:00:00Z\", \"lastOpenedAt\": \"2020-01-04T00:00:00Z\", "
            "\"pinnedAt\": \"2020-01-05T00:00:00Z\"}], \"links\": [{\"id\": \"l\", \"categoryId\": \"c\", "
            "\"title\": \"T\", \"url\": \"\", \"createdAt\": \"2021-01-01T00:00:00Z\", "
            "\"updatedAt\": \"2021-01-02T00:00:00Z\", \"lastOpenedAt\": \"2021-01-03T00:00:00Z\", "
            "\"deletedAt\": \"2021-01-04T00:00:00+02:00\"}]}");
        TestAsync::await(service.importBackup(doc));
        // In SQLite, joining text with NULL gives NULL for the whole expression, so one lost value
        // spoils the entire result. The expected text shows the stored form: whole seconds end in
        // .000, and six digits appear when there are microseconds.
        QCOMPARE(lib.rawScalar("SELECT created_at || ' ' || updated_at || ' ' || deleted_at || ' ' || last_opened_at "
                               "|| ' ' || pinned_at FROM categories"),
                 QStringLiteral("2020-01-01T00:00:00.000001Z 2020-01-02T00:00:00.000Z 2020-01-03T00:00:00.000Z "
                                "2020-01-04T00:00:00.000Z 2020-01-05T00:00:00.000Z"));
        // The last value shows the offset at work: midnight on 4 January at +02:00 is stored as
        // 22:00 on 3 January in UTC.
        QCOMPARE(lib.rawScalar("SELECT created_at || ' ' || updated_at || ' ' || last_opened_at || ' ' || deleted_at "
                               "FROM links"),
                 QStringLiteral("2021-01-01T00:00:00.000Z 2021-01-02T00:00:00.000Z 2021-01-03T00:00:00.000Z "
                                "2021-01-03T22:00:00.000Z"));
    }

    void sharedAndDistinctInstantsSurviveARoundTrip()
    {
        // One instant shared by every row (a bookmark import stamps them all),
        // next to columns that differ from row to row across a dozen days: a
        // writer that reuses formatted instants must never bind one column's
        // text to another, nor free a text a pending row still points at.
        const Instant shared = Instant::fromUtc(2023, 3, 4, 5, 6, 7, 890000);
        CategoryList categories;
        for (int i = 0; i < 12; ++i) {
            Category c = Fixtures::category(QStringLiteral("c%1").arg(i), std::nullopt, QStringLiteral("C%1").arg(i));
            c.createdAt = shared;
            // Both the day and the second depend on i. c3 gets four days and three seconds on top
            // of the shared instant, which makes 2023-03-08 at 05:06:10.89.
            c.updatedAt = shared.plusDays(i + 1).plusSeconds(i);
            c.lastOpenedAt = shared.plusDays(20 + i);
            // c0, c3, c6 and c9 get no pin time, so NULLs alternate with texts in this column and
            // a text kept from an earlier row would show.
            c.pinnedAt = (i % 3) ? std::optional<Instant>(shared.plusDays(40 + i).plusMicros(i)) : std::nullopt;
            categories.append(c);
        }
        LinkList links;
        for (int i = 0; i < 40; ++i) {
            Link l = Fixtures::link(QStringLiteral("l%1").arg(i, 2, 10, QLatin1Char('0')),
                                    QStringLiteral("c%1").arg(i % 12), QStringLiteral("Link %1").arg(i));
            l.createdAt = shared;
            l.updatedAt = shared.plusDays(60 + i).plusSeconds(7 * i);
            // The day repeats every twelve links while the microsecond does not. l00 and l12 both
            // fall 100 days after the shared instant, but 1 and 13 microseconds past it, so a
            // cache that looked only at the day would mix them up.
            l.lastOpenedAt = shared.plusDays(100 + i % 12).plusMicros(1 + i);
            l.openCount = i;
            links.append(l);
        }
        TempLibrary source;
        CategoryRepositorySqlite sourceCategories(*source.db);
        LinkRepositorySqlite sourceLinks(*source.db);
        TestAsync::await(sourceCategories.upsertAll(categories));
        TestAsync::await(sourceLinks.upsertAll(links));
        const QByteArray exported = exportOf(*source.db);

        TempLibrary target;
        BackupService service(*target.db);
        TestAsync::await(service.importBackup(exported));

        // Uses the same marker as the ifnull in the category query, so a missing pin time compares
        // equal on both sides.
        auto text = [](const std::optional<Instant> &i) { return i ? i->toIsoString() : QStringLiteral("<null>"); };
        for (const Category &c : categories) {
            QCOMPARE(target.rawScalar(QStringLiteral("SELECT created_at || ' ' || updated_at || ' ' || "
                                                     "last_opened_at || ' ' || ifnull(pinned_at, '<null>') "
                                                     "FROM categories WHERE id = '%1'")
                                          .arg(c.id)),
                     QStringList({text(c.createdAt), text(c.updatedAt), text(c.lastOpenedAt), text(c.pinnedAt)})
                         .join(u' '));
        }
        for (const Link &l : links) {
            QCOMPARE(target.rawScalar(QStringLiteral("SELECT created_at || ' ' || updated_at || ' ' || "
                                                     "last_opened_at || ' ' || open_count FROM links WHERE id = '%1'")
                                          .arg(l.id)),
                     QStringList({text(l.createdAt), text(l.updatedAt), text(l.lastOpenedAt),
                                  QString::number(l.openCount)})
                         .join(u' '));
        }
        QCOMPARE(contentOf(exportOf(*target.db)), contentOf(exported));
    }

    void preconditionRunsInsideTheTransactionOnTheWorker()
    {
        TempLibrary lib;
        seed(*lib.db);
        BackupService service(*lib.db);
        // The start value -1 means the callback was never asked, and -2 that the query gave no
        // row. Neither can be mistaken for a real count.
        qint64 linksSeen = -1;
        int calls = 0;
        BackupService::Precondition precondition = [&](SqliteConnection &c) {
            ++calls;
            auto &st = c.prepare("SELECT COUNT(*) FROM links");
            linksSeen = st.step() ? st.int64(0) : -2;
            // The statement is held by reference and outlives this callback. Resetting it ends the
            // read before the import goes on to delete and insert on the same connection.
            st.reset();
            return true;
        };
        TestAsync::await(service.importBackup(documentWith(linkJson("k1")), precondition));
        QCOMPARE(calls, 1);
        // The four include the trashed link, as the query has no filter.
        QCOMPARE(linksSeen, 4); // asked before anything was deleted
        QCOMPARE(lib.rawScalar("SELECT group_concat(id) FROM links"), QStringLiteral("k1"));
    }

    void preconditionAnsweringNoChangesNothing()
    {
        TempLibrary lib;
        seed(*lib.db);
        lib.db->drain();
        const QStringList before = dumpLibrary(lib.path());
        // seed writes 4 categories, 4 links, 2 settings and 2 preferences, twelve rows in all. A
        // dump in which every query failed would have only four error rows, so this makes sure
        // that real content is being compared.
        QVERIFY(before.size() > 8);
        BackupService service(*lib.db);
        BackupService::Precondition no = [](SqliteConnection &) { return false; };
        QVERIFY_THROWS_EXCEPTION(ImportAbortedException,
                                 TestAsync::await(service.importBackup(documentWith(linkJson("k1")), no)));
        QCOMPARE(dumpLibrary(lib.path()), before);
    }

    void badInputChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("message");
        QTest::newRow("not json") << QByteArray("{\"schemaVersion\": 3, ") << "The file is not valid JSON.";
        // The byte 0xFF cannot occur in UTF-8. The rest of the document is well formed, so the
        // encoding is the sole reason to refuse it.
        QTest::newRow("not utf-8") << QByteArray("{\"schemaVersion\": 3, \"categories\": [], \"links\": [], \"x\": \"\xff\"}")
                                   << "The file is not valid JSON.";
        QTest::newRow("root array") << QByteArray("[]") << "The backup root must be an object.";
        QTest::newRow("newer") << QByteArray("{\"schemaVersion\": 4, \"categories\": [], \"links\": []}")
                               << "This backup was created by a newer version of the app.";
        QTest::newRow("no links") << QByteArray("{\"schemaVersion\": 3, \"categories\": []}")
                                  << "Missing categories or links.";
        // One bad record at the end of an otherwise good document.
        QTest::newRow("last link bad") << documentWith(linkJson("k1") + ", " + linkJson("k2") + ", {\"id\": \"k3\", \"categoryId\": \"n1\", \"title\": null, \"url\": \"u\", \"createdAt\": \"2025-01-01T00:00:00Z\", \"updatedAt\": \"2025-01-01T00:00:00Z\"}")
                                       << "A link is missing its id, category, title, or URL.";
        QTest::newRow("bad date") << documentWith(QStringLiteral("{\"id\": \"k1\", \"categoryId\": \"n1\", \"title\": \"t\", \"url\": \"u\", \"createdAt\": \"yesterday\", \"updatedAt\": \"2025-01-01T00:00:00Z\"}"))
                                  << "Invalid link.createdAt.";
    }

    void badInputChangesNothing()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, message);
        TempLibrary lib;
        seed(*lib.db);
        lib.db->drain();
        const QStringList before = dumpLibrary(lib.path());
        BackupService service(*lib.db);
        bool asked = false;
        // The lambda sets the flag and returns true in one go. If it were ever reached, the import
        // would carry on and the dump would show it.
        BackupService::Precondition precondition = [&](SqliteConnection &) { return asked = true; };
        // A plain try block is used because the message is compared as well as the type. QFAIL
        // leaves the test function at once, so an accepted document does not go on to the checks
        // below.
        try {
            TestAsync::await(service.importBackup(document, precondition));
            QFAIL("the import was accepted");
        } catch (const BackupFormatException &e) {
            QCOMPARE(e.message(), message);
        }
        QVERIFY(!asked); // decoding fails before the database is touched
        QCOMPARE(dumpLibrary(lib.path()), before);
    }

    void documentOverTheSizeLimitIsRefusedUnread()
    {
        TempLibrary lib;
        seed(*lib.db);
        lib.db->drain();
        const QStringList before = dumpLibrary(lib.path());
        // A valid document padded with blanks past the limit.
        QByteArray document = documentWith(linkJson("k1"));
        // Brings the total to exactly one byte more than the limit. Blanks after the closing brace
        // are valid JSON, so nothing but the size can cause the refusal.
        document.append(QByteArray(kMaxBackupDocumentBytes + 1 - document.size(), ' '));
        BackupService service(*lib.db);
        bool asked = false;
        BackupService::Precondition precondition = [&](SqliteConnection &) { return asked = true; };
        QVERIFY_THROWS_EXCEPTION(BackupTooLargeException,
                                 TestAsync::await(service.importBackup(std::move(document), precondition)));
        QVERIFY(!asked);
        QCOMPARE(dumpLibrary(lib.path()), before);
    }

    void largeDocumentIsDecodedWhileTheEventLoopRuns()
    {
        // Some MiB of links: decoding takes a noticeable while.
        QString links;
        for (int i = 0; i < 20000; ++i)
            links += (i ? QStringLiteral(", ") : QString()) + linkJson(QStringLiteral("k%1").arg(i));
        QByteArray document = documentWith(links);
        int ticks = 0;
        QTimer ticker;
        // Counting needs a running event loop, which exists only while await waits. With a one
        // millisecond interval, the three ticks asked for below need very little decoding time.
        ticker.setInterval(1);
        QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start();
        // Decoding on the calling thread would finish inside this call, with
        // no event handled; off it, the timer keeps firing while we wait.
        auto decoding = BackupService::decodeOffThread(std::move(document));
        const int ticksAtCall = ticks;
        const std::shared_ptr<const BackupData> data = TestAsync::await(std::move(decoding), 60000);
        QCOMPARE(ticksAtCall, 0);
        QVERIFY2(ticks >= 3, qPrintable(QString::number(ticks)));
        QCOMPARE(data->links.size(), 20000);
    }

    void backupFileReadStopsAtTheLimit_data()
    {
        QTest::addColumn<bool>("sequential");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("accepted");
        // Gives six rows, three sizes for each kind of device. The limit of 4096 is passed to
        // readBackupFile by the test, which keeps the files small, and the size equal to the limit
        // must still be accepted.
        for (const bool sequential : {false, true}) {
            const char *kind = sequential ? "pipe" : "file";
            QTest::addRow("%s at the limit", kind) << sequential << 4096 << true;
            QTest::addRow("%s one byte over", kind) << sequential << 4097 << false;
            QTest::addRow("%s empty", kind) << sequential << 0 << true;
        }
    }

    void backupFileReadStopsAtTheLimit()
    {
        QFETCH(bool, sequential);
        QFETCH(int, size);
        QFETCH(bool, accepted);
        const QByteArray content(size, 'x');
        QTemporaryDir dir;
        QFile file(dir.filePath("backup.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        // A pipe cannot tell its size up front; only what it delivers counts.
        QProcess cat;
        QIODevice *device = &file;
        if (sequential) {
#ifdef Q_OS_WIN
            cat.start(QStringLiteral("cmd.exe"), {QStringLiteral("/c"), QStringLiteral("type"), QDir::toNativeSeparators(file.fileName())});
#else
            cat.start(QStringLiteral("cat"), {file.fileName()});
#endif
            // By the time the process has finished, QProcess has collected its output in a buffer,
            // and the device can be read like any other source that does not know its length
            // beforehand.
            QVERIFY(cat.waitForFinished(10000));
            device = &cat;
        } else {
            QVERIFY(file.open(QIODevice::ReadOnly));
        }
        // Confirms that the device is of the kind the row asks for, as otherwise the pipe rows
        // could repeat the file rows unnoticed.
        QCOMPARE(device->isSequential(), sequential);
        if (accepted) {
            QCOMPARE(readBackupFile(*device, 4096), content);
        } else {
            QVERIFY_THROWS_EXCEPTION(BackupTooLargeException, readBackupFile(*device, 4096));
        }
    }

    void databaseErrorDuringTheWriteRollsEverythingBack()
    {
        TempLibrary lib;
        seed(*lib.db);
        lib.db->drain();
        // RAISE(ABORT) undoes just the failing statement and leaves the transaction open, so the
        // earlier deletes and the row k1 go away only if the import itself rolls back. The trigger
        // is stored in the library file, which is how the service's connection comes to see it.
        lib.rawExec(QStringLiteral("CREATE TRIGGER refuse_poison BEFORE INSERT ON links WHEN NEW.id = 'poison' "
                                   "BEGIN SELECT RAISE(ABORT, 'poisoned row'); END"));
        const QStringList before = dumpLibrary(lib.path());
        BackupService service(*lib.db);
        try {
            TestAsync::await(service.importBackup(documentWith(linkJson("k1") + ", " + linkJson("poison"))));
            QFAIL("the import did not fail");
        } catch (const DatabaseError &e) {
            // Looks for the trigger's own text, so that a different database error does not pass
            // for the intended one.
            QVERIFY2(QByteArray(e.what()).contains("poisoned row"), e.what());
        }
        QCOMPARE(dumpLibrary(lib.path()), before);
    }

    void killedInTheMiddleOfTheWriteLeavesTheLibraryAsItWas()
    {
        TempLibrary lib;
        seed(*lib.db);
        lib.db->close(); // the child is the only writer from here on
        const QStringList before = dumpLibrary(lib.path());

        // Enough links before the pause that the write has filled pages.
        QStringList links;
        for (int i = 0; i < 3000; ++i)
            links << linkJson(QStringLiteral("k%1").arg(i));
        // The marked link comes last, so the pause begins after 3000 others have been inserted and
        // before the transaction can commit.
        links << linkJson(QString::fromLatin1(kPauseId));
        QTemporaryDir dir;
        const QString docPath = dir.filePath(QStringLiteral("backup.json"));
        {
            // The inner block closes the file before the child starts, so the child reads a
            // complete document.
            QFile doc(docPath);
            QVERIFY(doc.open(QIODevice::WriteOnly));
            doc.write(documentWith(links.join(u',')));
        }

        QProcess child;
        // Starting from the parent's environment keeps what the executable may need to load its
        // libraries; only the one variable is added.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildEnv), lib.path() + u'\n' + docPath);
        child.setProcessEnvironment(env);
        // The child's error output goes straight to the test's own, while its standard output
        // stays readable here for the signal.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        QByteArray said;
        // Output can arrive in pieces, so it is gathered until the word is complete. The second
        // condition ends the loop if the child exits early, and the check that follows then fails
        // and prints what was received.
        while (!said.contains("mid-apply") && child.state() == QProcess::Running) {
            child.waitForReadyRead(20000);
            said += child.readAllStandardOutput();
        }
        QVERIFY2(said.contains("mid-apply"), said.constData());
        // The child has deleted the old rows and written new ones inside its
        // transaction: the rollback journal holds the old pages.
        QVERIFY(QFileInfo(lib.path() + QStringLiteral("-journal")).size() > 0);

        child.kill(); // SIGKILL: no cleanup of any kind in the child
        QVERIFY(child.waitForFinished());
        // CrashExit shows that the signal ended the process. A normal exit would mean that the
        // child had left its pause and finished by itself.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        // Opening the file for this dump is what starts the recovery: SQLite finds the journal of
        // the dead writer and puts the old pages back before the first read.
        QCOMPARE(dumpLibrary(lib.path()), before);
        // And the library opens and reads normally through the app's own path.
        AppDatabase reopened([path = lib.path()] { return path; });
        const BackupData afterwards = contentOf(exportOf(reopened));
        QCOMPARE(afterwards.links.size(), 3);
        // The child's document carried "light", so "dark" shows that the settings were restored
        // too, not just the links.
        QCOMPARE(afterwards.settings.value(QStringLiteral("theme_mode")), QStringLiteral("dark"));
    }
};

int main(int argc, char **argv)
{
    // This has to come before any test is started, or the child would run the whole suite again,
    // including the test that launched it.
    if (qEnvironmentVariableIsSet(kChildEnv))
        return runRestoreChild(argc, argv);
    // The application object must exist before the tests, which depend on it for the event loop,
    // timers and child processes.
    QCoreApplication app(argc, argv);
    TestBackupService test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_backup_service.moc"
