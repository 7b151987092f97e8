// quillbox-cli import-browser over a home folder the test fills with the
// profiles browsers leave there: two Chromium profiles (one damaged) and a
// Firefox profile named in profiles.ini.
#include "support/cli_run.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

namespace {

// Checks the import-browser command from its arguments to the stored links. Home writes browser
// profiles into a temporary folder and points HOME at it, so the command finds those and not the
// ones of whoever runs the tests. Its run() uses the same library folder for each call, so a later
// command in a test sees what an earlier one stored. Results are judged by exit code, by output
// (mostly parsed as JSON) and by error text.
const QString kData = QStringLiteral(QUILLBOX_TEST_DATA "/features/bookmark_import/data/");

QByteArray fixture(const QString &name)
{
    QFile f(kData + name);
    // A file that cannot be opened gives empty bytes instead of stopping the run, so a missing
    // fixture shows up later as wrong counts.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // QFile creates the file but not the folders above it.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Makes a Firefox database from the two SQL fixtures, run as one script: the schema has to come
// first because the rows go into its tables. False means that opening or a statement failed.
bool makePlaces(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    sqlite3 *db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK)
        return false;
    const QByteArray sql = fixture(QStringLiteral("firefox_places_schema.sql")) +
                           fixture(QStringLiteral("firefox_places_rows.sql"));
    const bool ok = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    // Closed before the command runs, so this process holds no lock on the database.
    sqlite3_close(db);
    return ok;
}

struct Home {
    QTemporaryDir home;
    QTemporaryDir library;
    // Starts as a copy of the real environment, so the command keeps the other variables it may
    // need; the constructor replaces only HOME.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();

    Home()
    {
        env.insert(QStringLiteral("HOME"), home.path());
        const QDir h(home.path());
        writeFile(h.filePath(QStringLiteral(".config/chromium/Default/Bookmarks")),
                  fixture(QStringLiteral("chromium_profile_bookmarks.json")));
        // Cut off after the opening of "roots", so the profile is found but its bookmarks cannot
        // be read.
        writeFile(h.filePath(QStringLiteral(".config/chromium/Profile 1/Bookmarks")), "{\"roots\": {");
        // Other folders of the user data hold no bookmarks.
        h.mkpath(QStringLiteral(".config/chromium/Crash Reports"));
        // Only the first profile has a folder behind its relative path. The one named "gone"
        // points nowhere and must not be listed, and the Install and General sections are not
        // profiles.
        writeFile(h.filePath(QStringLiteral(".mozilla/firefox/profiles.ini")),
                  "[Install4F96D1932A9F858E]\nDefault=x1.default-release\n\n"
                  "[Profile0]\nName=default-release\nIsRelative=1\nPath=x1.default-release\nDefault=1\n\n"
                  "[Profile1]\nName=gone\nIsRelative=1\nPath=no-such-folder\n\n"
                  "[General]\nStartWithLastProfile=1\nVersion=2\n");
        // The folder has to match the Path given for Profile0 above.
        makePlaces(h.filePath(QStringLiteral(".mozilla/firefox/x1.default-release/places.sqlite")));
    }
    CliRun run(const QStringList &args) { return runCli(library.path(), args, env); }
};

} // namespace

class TestImportBrowserCli : public QObject {
    Q_OBJECT
private slots:
    void listsProfilesWithTheirCounts()
    {
        Home h;
        const CliRun run = h.run({"import-browser", "--list", "--json"});
        QCOMPARE(run.code, 0);
        // QMap keeps its keys sorted, so the comparison does not depend on the order the command
        // prints.
        QMap<QString, QJsonValue> counts;
        for (const QJsonValue &v : QJsonDocument::fromJson(run.out).array())
            counts.insert(v[u"profile"].toString(), v[u"bookmarks"]);
        // Compared before the lookups below, since operator[] on a missing key would insert a null
        // value, and the check for the damaged profile would then pass wrongly.
        QCOMPARE(counts.keys(), (QStringList{"Chromium/Default", "Chromium/Profile 1", "Firefox/default-release"}));
        QCOMPARE(counts["Chromium/Default"].toInt(), 3);
        QVERIFY(counts["Chromium/Profile 1"].isNull()); // damaged: listed, without a count
        QCOMPARE(counts["Firefox/default-release"].toInt(), 2);

        const CliRun text = h.run({"import-browser", "--list"});
        QCOMPARE(text.code, 0);
        // Fields are separated by tabs: the profile, then its count or, for a damaged one, the
        // reason.
        QVERIFY(text.out.contains("Chromium/Default\t3\t"));
        QVERIFY(text.out.contains("Chromium/Profile 1\tThat file isn't a browser's bookmarks.\t"));
    }

    void importsAProfile()
    {
        Home h;
        const CliRun run = h.run({"import-browser", "Chromium/Default", "--top-level", "--json"});
        QCOMPARE(run.code, 0);
        const QJsonObject summary = QJsonDocument::fromJson(run.out).object();
        QCOMPARE(summary[u"newLinks"].toInt(), 3);
        QCOMPARE(summary[u"notWebAddresses"].toInt(), 1);
        QCOMPARE(summary[u"applied"].toBool(), true);
        const CliRun list = h.run({"list", "--json"});
        QStringList got;
        for (const QJsonValue &v : QJsonDocument::fromJson(list.out).array())
            got << v[u"category"].toString() + u'|' + v[u"title"].toString() + u'|' + v[u"createdAt"].toString();
        // Sorted because the order of the list is not under test. "/" sorts before "|", so the
        // folder inside the bar comes ahead of the bar itself.
        got.sort();
        // Dates keep their microseconds: one link ends in .000001 and must not be rounded to the
        // .000 of another.
        QCOMPARE(got, (QStringList{
                          "Bookmarks bar/مراجع 📚|xn--mgbq3a8a4a.example|2022-06-18T04:26:40.000Z",
                          "Bookmarks bar|SQLite <docs> & \"more\"|2023-11-28T21:01:41.234567Z",
                          "Other bookmarks|Kept elsewhere|2022-06-18T04:26:40.000001Z",
                      }));
        // Imported again: everything is already there.
        const CliRun again = h.run({"import-browser", "Chromium/Default", "--top-level", "--json"});
        // This works because both runs share one library; all three bookmarks are recognised and
        // none is new.
        QCOMPARE(QJsonDocument::fromJson(again.out).object()[u"duplicates"].toInt(), 3);
    }

    void aBrowserByItsNameAndADryRun()
    {
        Home h;
        // Creates the category that --into names below, and leaves one link in the library.
        QCOMPARE(h.run({"add", "https://a.example/", "--title", "A", "--category", "Browsers"}).code, 0);
        // The browser's name alone is enough, in any case of letters, because only one Firefox
        // profile is found.
        const CliRun run = h.run({"import-browser", "firefox", "--into", "Browsers", "--dry-run"});
        QCOMPARE(run.code, 0);
        QVERIFY2(run.out.contains("2"), run.out.constData());
        const CliRun stats = h.run({"stats", "--json"});
        // Still just the link added by hand: the dry run reported its count but stored nothing.
        QCOMPARE(QJsonDocument::fromJson(stats.out).object()[u"links"].toInt(), 1);
        QCOMPARE(h.run({"import-browser", "firefox", "--into", "Browsers"}).code, 0);
        // The browser's folders become subcategories of the chosen category, and a name with "&"
        // and angle brackets can be used in the path as it is.
        const CliRun list = h.run({"list", "--category", "Browsers/Bookmarks Toolbar/مراجع & <docs>", "--json"});
        const QJsonArray links = QJsonDocument::fromJson(list.out).array();
        QCOMPARE(links.size(), 1);
        QCOMPARE(links[0][u"description"].toString(), QStringLiteral("How SQLite keeps readers and a writer apart."));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // Three profiles are found, so the command asks for a name and does not choose one itself.
        QTest::newRow("more than one profile") << QStringList{"import-browser"} << 1 << "Name the profile to import";
        QTest::newRow("browser with two profiles") << QStringList{"import-browser", "Chromium"} << 1
                                                   << "No browser profile \"Chromium\"";
        // The error for an unknown name also quotes the profiles that can be used.
        QTest::newRow("unknown") << QStringList{"import-browser", "Opera/Default"} << 1 << "\"Chromium/Default\"";
        // A profile that exists but cannot be read ends with 2, while a wrong or missing name ends
        // with 1.
        QTest::newRow("damaged store") << QStringList{"import-browser", "Chromium/Profile 1", "--top-level"} << 2
                                       << "Cannot import Chromium/Profile 1: That file isn't a browser's bookmarks.";
        // The profile is found, but a missing target category is refused and not created.
        QTest::newRow("missing category") << QStringList{"import-browser", "Firefox", "--into", "Nope"} << 1
                                          << "No category \"Nope\"";
        // Not a refusal: listing succeeds with --into present, and code 0 makes refusals() skip
        // the check of the library.
        QTest::newRow("list takes no profile") << QStringList{"import-browser", "--list", "--into", "x"} << 0 << "";
    }
    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, message);
        Home h;
        const CliRun run = h.run(args);
        QCOMPARE(run.code, code);
        QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
        if (code != 0) {
            // A refused import must leave no links behind, so a second command counts them.
            const CliRun stats = h.run({"stats", "--json"});
            QCOMPARE(QJsonDocument::fromJson(stats.out).object()[u"links"].toInt(), 0);
        }
    }

    void noBrowsers()
    {
        // Home is not used here because its constructor would fill the folder with profiles.
        QTemporaryDir home, library;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        const CliRun list = runCli(library.path(), {"import-browser", "--list"}, env);
        QCOMPARE(list.code, 0);
        QVERIFY(list.out.contains("No browser profile"));
        const CliRun run = runCli(library.path(), {"import-browser"}, env);
        // Finding nothing is a normal result for --list but an error for an import.
        QCOMPARE(run.code, 1);
    }
};

QTEST_GUILESS_MAIN(TestImportBrowserCli)
#include "tst_import_browser_cli.moc"
