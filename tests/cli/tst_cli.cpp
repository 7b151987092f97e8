// The real quillbox-cli binary against temporary data folders: exit codes,
// JSON output, the confirmation a restore needs, and the refusal to write
// while the Quillbox window has the same library open.
#include "app/single_instance.h"
#include "core/database/app_database.h"
#include "core/storage/data_directory.h"
#include "core/storage/library_lock.h"
#include "features/backup/domain/backup_too_large_exception.h"
#include "features/bookmark_import/domain/netscape_bookmark_parser.h"
#include "support/async_test.h"
#include "support/damaged_library.h"
#include "support/file_privacy.h"
#include "support/test_http_server.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QUuid>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

#ifdef Q_OS_LINUX
#include <sched.h>
#endif
#include <sys/stat.h>

namespace {

// Outcome of one finished command. A code of -1 means the process never started and -2 that it
// crashed, so neither can be mistaken for the 0, 1 or 2 the tests expect.
struct Run {
    int code = -1;
    QByteArray out;
    QByteArray err;

    // Output that is not valid JSON gives a null document: its object() and array() are empty and
    // a missing number reads as 0. Tests that expect a zero therefore gain their meaning from the
    // exit code checked beside it.
    QJsonDocument json() const { return QJsonDocument::fromJson(out); }
};

// The shared import sample. The tests below rely on its exact content: three folders holding six
// links, one bookmark outside any folder and three entries that are not web addresses. A change to
// the file changes those counts.
const QString kBookmarks = QStringLiteral(QUILLBOX_TEST_DATA "/features/bookmark_import/data/chromium_bookmarks.html");

// Runs the binary while this process keeps serving its own event loop (the
// single-instance listener of a test answers from it).
Run cli(const QStringList &args, const QString &dataDir = QString())
{
    QProcess p;
    QStringList all;
    // An empty dataDir leaves the option out altogether. When given, it goes ahead of the
    // command's own arguments, so a row may end with an option that lacks its value and still be
    // tested as such.
    if (!dataDir.isEmpty())
        all << QStringLiteral("--data-dir") << dataDir;
    all << args;
    p.start(QStringLiteral(QUILLBOX_BIN_DIR "/src/cli/quillbox-cli"), all);
    // The default Run carries -1, so a binary that cannot be started fails the caller's exit code
    // check.
    if (!p.waitForStarted())
        return {};
    // Polls the state instead of calling waitForFinished(), which would block this thread's event
    // loop. A listener living on that loop could then not answer the child, and the two would wait
    // for each other.
    TestAsync::waitUntil([&] { return p.state() == QProcess::NotRunning; }, 120000);
    Run r;
    // QProcess gives a meaningful exit code only after a normal exit, so a crash is mapped to a
    // value of its own.
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// The first CPU this process may run on (0 on most machines).
int firstAllowedCpu()
{
#ifdef Q_OS_LINUX
    // Under a restricted affinity mask, as in some containers, CPU 0 may be out of bounds and
    // taskset could not pin to it. With a mask of CPUs 4 and 5 the loop returns 4. The first
    // argument 0 of sched_getaffinity means the calling thread.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &set))
                return cpu;
        }
    }
#endif
    // Reached on other systems, and on Linux when the mask cannot be read.
    return 0;
}

// Text for a failed check. Standard output is cut to 2000 bytes because an export or a list can be
// long, while the error output is kept whole.
QString diag(const Run &r)
{
    // The two outputs go in through one arg() call, which replaces both markers in a single pass.
    // With separate calls a "%3" printed by the command would itself be taken for a marker.
    return QStringLiteral("exit %1\nstdout: %2\nstderr: %3").arg(r.code).arg(QString::fromUtf8(r.out.left(2000)), QString::fromUtf8(r.err));
}

// Runs the command once and fails the test unless it exited with 0.
#define RUN_OK(expr)                                       \
    do {                                                   \
        const Run ran_ = (expr);                           \
        QVERIFY2(ran_.code == 0, qPrintable(diag(ran_)));  \
    } while (false)

} // namespace

// Qt Test runs the private slots as tests, initTestCase first, and calls a slot ending in _data to
// get the rows for the test of the same name. Each test works in temporary folders of its own, so
// the tests do not depend on each other's libraries.
class TestCli : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Neither this test nor the binary may meet a Quillbox the user runs.
        qputenv("QUILLBOX_INSTANCE_KEY", QUuid::createUuid().toByteArray(QUuid::WithoutBraces));
        // Child processes inherit this environment, so a value set in the developer's shell would
        // reach every command started here.
        qunsetenv("QUILLBOX_DATA_DIR");
        // A missing binary is reported here once, and Qt Test then skips the tests, instead of
        // each failing with exit code -1. QFile::exists() needs the real file name, hence the
        // suffix that the process starts leave out.
        QVERIFY(QFile::exists(QStringLiteral(QUILLBOX_BIN_DIR "/src/cli/quillbox-cli" QUILLBOX_EXE_SUFFIX)));
    }

    // Each row is a command line and a fragment of the message it must print. A row must also
    // leave the library without links and categories, since the test checks that for all of them.
    void userErrorsExitWithOneAndOneLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("no command") << QStringList{} << "No command given";
        QTest::newRow("unknown command") << QStringList{"frobnicate"} << "Unknown command \"frobnicate\"";
        QTest::newRow("unknown option") << QStringList{"list", "--colour"} << "Unknown option --colour";
        QTest::newRow("option of another command") << QStringList{"list", "--yes"} << "list does not take --yes";
        QTest::newRow("missing value") << QStringList{"add", "https://a.example/", "--title"} << "--title needs a value";
        // The test never creates backup.json, so this row also fixes the order of the checks: the
        // absent confirmation is reported ahead of the absent file.
        QTest::newRow("restore without --yes") << QStringList{"restore", "backup.json"} << "add --yes to go ahead";
        QTest::newRow("missing file") << QStringList{"import-bookmarks", "/nonexistent/b.html"} << "Cannot read /nonexistent/b.html";
        QTest::newRow("into and top level") << QStringList{"import-bookmarks", kBookmarks, "--into", "A", "--top-level"}
                                            << "either --into or --top-level";
        // Import needs a destination that exists already. This differs from add, whose --category
        // creates the path it names.
        QTest::newRow("unknown destination") << QStringList{"import-bookmarks", kBookmarks, "--into", "Nowhere/Deeper"}
                                             << "No category \"Nowhere/Deeper\"";
        // The middle segment is empty, which makes the path malformed. The message must say so and
        // not report a category that was not found.
        QTest::newRow("empty path segment") << QStringList{"list", "--category", "A//B"} << "is not a category path";
        // A title of blanks counts as given but empty and is refused. Leaving --title out is a
        // different case, in which the page is looked up for one.
        QTest::newRow("blank title") << QStringList{"add", "https://a.example/", "--title", "   "} << "Link title cannot be empty.";
        QTest::newRow("blank url") << QStringList{"add", "  ", "--title", "T"} << "Link URL cannot be empty.";
    }

    void userErrorsExitWithOneAndOneLine()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const Run r = cli(args, dir.path());
        QCOMPARE(r.code, 1);
        QVERIFY2(QString::fromUtf8(r.err).contains(message), qPrintable(diag(r)));
        // Exactly one line feed means a single line of error text, with no usage text or second
        // message after it.
        QCOMPARE(r.err.count('\n'), 1);
        // Errors go to the error stream alone, so a script reading standard output never gets a
        // message in place of data.
        QVERIFY(r.out.isEmpty());
        // Nothing was written by a refused command.
        const Run stats = cli({"stats", "--json"}, dir.path());
        // This check must come before the counts: a failed stats run would give no JSON, and the
        // missing numbers would read as the 0 expected next.
        RUN_OK(stats);
        QCOMPARE(stats.json().object().value("links").toInt(), 0);
        QCOMPARE(stats.json().object().value("categories").toInt(), 0);
    }

    // The damage column picks one of two kinds: "page" overwrites a leaf page in the middle of the
    // links table, "header" the start of the file. The rows cover reading too, as list must stop
    // with the same message as the writing commands.
    void writesToADamagedLibraryAreRefused_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QStringList>("args");
        // The new link would land far from the damaged page: only a check of
        // the whole file before writing finds it.
        QTest::newRow("add, damaged page") << "page" << QStringList{"add", "https://new.example/", "--title", "New"};
        QTest::newRow("import, damaged page") << "page" << QStringList{"import-bookmarks", kBookmarks};
        QTest::newRow("add, garbage header") << "header" << QStringList{"add", "https://new.example/"};
        QTest::newRow("list, damaged page") << "page" << QStringList{"list"};
    }

    void writesToADamagedLibraryAreRefused()
    {
        QFETCH(QString, damage);
        QFETCH(QStringList, args);
        QTemporaryDir dir;
        const QString file = QDir(dir.path()).filePath(DataDirectory::databaseFileName);
        QVERIFY(DamagedLibrary::writeLibrary(file, 500) >= 50);
        if (damage == "page")
            DamagedLibrary::overwritePage(file, DamagedLibrary::middleLeafPage(file, "links"));
        else
            DamagedLibrary::overwriteHeader(file);
        // Taken after the damage is done and before the command runs, so the later comparison
        // covers every byte the command could have changed.
        const QByteArray before = DamagedLibrary::bytesOf(file);
        const Run r = cli(args, dir.path());
        // Exit code 2 stands for trouble with the data, as opposed to 1 for a command line or
        // request the user has to change.
        QCOMPARE(r.code, 2);
        const QString err = QString::fromUtf8(r.err);
        QVERIFY2(err.contains("The library file is damaged; nothing was written to it"), qPrintable(diag(r)));
        // The folder is named the way the system writes paths (backslashes on Windows).
        QVERIFY2(err.contains(QDir::toNativeSeparators(QDir(dir.path()).filePath("backups"))), qPrintable(diag(r)));
        QVERIFY2(r.err.count('\n') == 1, qPrintable(diag(r)));
        QVERIFY(DamagedLibrary::bytesOf(file) == before);
        // SQLite keeps its rollback journal beside the database under this name while a write
        // transaction is open. One left here would show that the command had begun to write.
        QVERIFY(!QFile::exists(file + "-journal"));
    }

    // With umask 022 a file requested as 0666 ends up as 0644 and a folder requested as 0777 as
    // 0755. The 0600 and 0700 checked below therefore hold only if the command asks for the
    // narrower modes itself.
    void exportAndLibraryAreOwnerOnly()
    {
        // The command inherits a common umask that would leave files
        // readable by everyone.
        const mode_t before = ::umask(022);
        QTemporaryDir dir;
        // This folder does not exist yet, so the command has to create it and its mode is the
        // command's doing. The temporary folder around it is made by Qt and would prove nothing.
        const QString data = QDir(dir.path()).filePath("data");
        const QString out = dir.filePath("export.json");
        RUN_OK(cli({"add", "https://a.example/", "--title", "A"}, data));
        RUN_OK(cli({"export", out}, data));
        ::umask(before);
        for (const auto &[path, mode] : {std::pair{data, 0700}, std::pair{QDir(data).filePath(DataDirectory::databaseFileName), 0600},
                                          std::pair{out, 0600}}) {
            // The helper returns a description of what is wrong, and an empty string when the mode
            // fits.
            const QString why = FilePrivacy::problem(path, mode);
            QVERIFY2(why.isEmpty(), qPrintable(why));
        }
    }

    // Four kinds of bad data in turn: a backup with a newer schema, a backup that is too large, a
    // data folder path that runs through a file, and a library file that is no database. All must
    // end with 2, not with the 1 used for user errors.
    void dataErrorsExitWithTwo()
    {
        QTemporaryDir dir;
        const QString bad = dir.filePath(QStringLiteral("bad.json"));
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Export writes schemaVersion 3, so 9 stands for a later format. The rest of the document
        // is well formed, which leaves the version as the only reason to refuse it.
        f.write("{\"schemaVersion\": 9, \"categories\": [], \"links\": []}");
        f.close();
        const Run restore = cli({"restore", bad, "--yes"}, dir.filePath("lib"));
        QCOMPARE(restore.code, 2);
        QVERIFY2(restore.err.contains("This backup was created by a newer version of the app."), qPrintable(diag(restore)));

        // A file over the backup size limit is refused before it is read, and
        // the library keeps what it had.
        RUN_OK(cli({"add", "https://kept.example/", "--title", "Kept"}, dir.filePath("lib")));
        const QString huge = dir.filePath(QStringLiteral("huge.json"));
        QFile h(huge);
        QVERIFY(h.open(QIODevice::WriteOnly));
        // The start is a valid, empty backup. If the size were ignored and the content accepted,
        // the restore would leave no links, and the count of 1 checked below would reveal it.
        h.write("{\"schemaVersion\": 3, \"categories\": [], \"links\": []}");
        // One byte over the limit is the smallest size that must be refused, so the test also
        // catches a limit that is off by one.
        QVERIFY(h.resize(kMaxBackupDocumentBytes + 1)); // sparse: costs no disk
        h.close();
        const Run tooLarge = cli({"restore", huge, "--yes"}, dir.filePath("lib"));
        QCOMPARE(tooLarge.code, 2);
        QVERIFY2(tooLarge.err.contains("larger than"), qPrintable(diag(tooLarge)));
        const Run kept = cli({"stats", "--json"}, dir.filePath("lib"));
        RUN_OK(kept);
        QCOMPARE(kept.json().object().value("links").toInt(), 1);

        // A data folder that cannot be a folder.
        const Run stats = cli({"stats"}, bad + QStringLiteral("/inside"));
        QCOMPARE(stats.code, 2);
        QVERIFY(!stats.err.isEmpty());

        // A library file that is not a database.
        QTemporaryDir broken;
        QFile db(broken.filePath(DataDirectory::databaseFileName));
        QVERIFY(db.open(QIODevice::WriteOnly));
        // SQLite recognises its files by a fixed text at the very start, which a run of x does not
        // contain.
        db.write(QByteArray(4096, 'x'));
        db.close();
        const Run list = cli({"list"}, broken.path());
        QCOMPARE(list.code, 2);
    }

    void addCreatesTheCategoryPathAndListsAsJson()
    {
        QTemporaryDir dir;
        // The blanks around the title must be gone in the list further down, and the category path
        // creates two categories, Work and Reading inside it.
        RUN_OK(cli({"add", "https://www.example.com/a", "--title", "  Example A ", "--category", "Work/Reading"}, dir.path()));
        // The existing path is found again, whatever the letter case; without
        // a title the page is looked up for its title and icon.
        TestHttpServer server;
        QVERIFY(server.start());
        server.page(QStringLiteral("/story"),
                    "<html><head><title> Local story </title><link rel=\"icon\" href=\"/i.png\"></head></html>");
        TestHttpServer::Response icon;
        icon.headers = {{"Content-Type", "image/png"}};
        icon.body = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(64, 'x');
        server.route(QStringLiteral("/i.png"), icon);
        // Leaving out --title triggers the lookup. The path has other letter case and blanks
        // around each segment, and must still lead to the categories made above.
        const Run second = cli({"add", server.url(QStringLiteral("/story")).toString(), "--category", " work / READING ",
                                "--json"},
                               dir.path());
        RUN_OK(second);
        const QJsonObject added = second.json().object();
        QCOMPARE(added.value("title").toString(), QStringLiteral("Local story"));
        QCOMPARE(added.value("websiteName").toString(), QStringLiteral("Local story"));
        // The answer shows the path as it was first stored, not as typed in this command.
        QCOMPARE(added.value("category").toString(), QStringLiteral("Work/Reading"));
        // One request for the page has to serve both the title and the link to the icon. A second
        // fetch would fail here.
        QCOMPARE(server.requestsFor(QStringLiteral("/story")).size(), 1);
        // A page that cannot be reached: the host stands in for the title.
        const Run unreachable = cli({"add", "http://127.0.0.1:9/nothing", "--category", "Work", "--json"}, dir.path());
        // A failed lookup is no error: the link is saved and the exit code is 0. The remark about
        // the title goes to the error stream, which keeps standard output parseable as JSON.
        RUN_OK(unreachable);
        QCOMPARE(unreachable.json().object().value("title").toString(), QStringLiteral("127.0.0.1"));
        QVERIFY(unreachable.err.contains("No page title found"));
        // This link sits directly in Work, as the unreachable one does, so listing Work/Reading
        // below must leave out both and return two of the four.
        RUN_OK(cli({"add", "https://elsewhere.example/", "--title", "Elsewhere", "--category", "Work"}, dir.path()));

        const Run list = cli({"list", "--category", "Work/Reading", "--json"}, dir.path());
        RUN_OK(list);
        const QJsonArray links = list.json().array();
        QCOMPARE(links.size(), 2);
        QCOMPARE(links.at(0).toObject().value("title").toString(), QStringLiteral("Example A"));
        QCOMPARE(links.at(0).toObject().value("url").toString(), QStringLiteral("https://www.example.com/a"));
        QCOMPARE(links.at(1).toObject().value("title").toString(), QStringLiteral("Local story"));
        // The id printed by add is the one stored, so a script can use it to find the link again.
        QCOMPARE(links.at(1).toObject().value("id").toString(), added.value("id").toString());

        const Run stats = cli({"stats", "--json"}, dir.path());
        RUN_OK(stats);
        // Four add commands named Work or Work/Reading, yet only two categories exist: each
        // command reused what it found.
        QCOMPARE(stats.json().object().value("categories").toInt(), 2);
        QCOMPARE(stats.json().object().value("links").toInt(), 4);

        const Run all = cli({"list"}, dir.path());
        RUN_OK(all);
        QCOMPARE(all.out.count('\n'), 4);
        // The plain format is one line per link, with title, address and category path separated
        // by tabs.
        QVERIFY(all.out.contains("Example A\thttps://www.example.com/a\tWork/Reading\n"));

        const Run unknown = cli({"list", "--category", "Work/Nope"}, dir.path());
        // Reading never creates a category: an unknown path is a user error here, although add
        // would have made it.
        QCOMPARE(unknown.code, 1);
    }

    // A lookup that ends in an abort (the page past the time limit, an icon
    // over its size cap) must still end with the link saved: the command
    // deletes its lookup service as soon as the lookup returns. Pinned to one
    // CPU, where a lookup ending inside the reply's own call crashed nearly
    // every run.
    void addSavesTheLinkWhenTheLookupIsCutShort_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("together"); // the runs at once: each waits out the 8-second limit
        QTest::addColumn<QString>("title");
        // These runs go at once because twenty waits of 8 seconds in a row would take 160 seconds.
        QTest::newRow("page past the time limit") << "/slow" << true << "127.0.0.1";
        QTest::newRow("icon over the cap") << "/big-icon" << false << "Big icon";
    }

    void addSavesTheLinkWhenTheLookupIsCutShort()
    {
        QFETCH(QString, path);
        QFETCH(bool, together);
        QFETCH(QString, title);
        const QString taskset = QStandardPaths::findExecutable(QStringLiteral("taskset"));
#ifndef Q_OS_LINUX
        // Only systems other than Linux may skip. On Linux a missing taskset fails the test, so
        // the check cannot drop out of a run unnoticed.
        if (taskset.isEmpty())
            QSKIP("pinning to one CPU needs util-linux's taskset");
#endif
        QVERIFY2(!taskset.isEmpty(), "taskset (util-linux) pins the runs to one CPU");

        TestHttpServer server;
        QVERIFY(server.start());
        TestHttpServer::Response slow{200, {{"Content-Type", "text/html"}}, "<title>Too late</title>"};
        // Thirty seconds lie far beyond the 8-second limit, so the lookup always gives up first.
        // The title in this response must never appear; the row expects the host instead.
        slow.delayMs = 30000;
        server.route(QStringLiteral("/slow"), slow);
        // Here the page itself arrives in full and only its icon is too big, so the page title
        // must be kept although the icon is dropped.
        server.page(QStringLiteral("/big-icon"), "<title>Big icon</title><link rel=icon href=/big.png>");
        server.route(QStringLiteral("/big.png"),
                     {200, {{"Content-Type", "image/png"}}, QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(600 * 1024, 'x')});
        const QString url = server.url(path).toString();

        constexpr int kRuns = 20;
        // A QTemporaryDir deletes its folder when it is destroyed. They are held here until the
        // end because each library is opened again after all the runs are over.
        std::vector<std::unique_ptr<QTemporaryDir>> dirs;
        std::vector<std::unique_ptr<QProcess>> runs;
        // Captures the list by reference, so it covers the processes added so far each time it is
        // called. After the first start it looks at one process, after the last at all twenty.
        const auto finished = [&runs] {
            return std::all_of(runs.begin(), runs.end(), [](const auto &p) { return p->state() == QProcess::NotRunning; });
        };
        for (int i = 0; i < kRuns; ++i) {
            dirs.push_back(std::make_unique<QTemporaryDir>());
            auto p = std::make_unique<QProcess>();
            p->start(taskset, {"-c", QString::number(firstAllowedCpu()), QStringLiteral(QUILLBOX_BIN_DIR "/src/cli/quillbox-cli"),
                               "--data-dir", dirs.back()->path(), "add", url, "--category", "Cut"});
            QVERIFY(p->waitForStarted());
            runs.push_back(std::move(p));
            // Runs one after another unless the row asks for them together, so each has the pinned
            // CPU without competition from the other runs.
            if (!together)
                QVERIFY(TestAsync::waitUntil(finished, 60000));
        }
        QVERIFY(TestAsync::waitUntil(finished, 120000));

        // Failures are gathered instead of stopping at the first. A fault that depends on timing
        // may hit only some runs, and the message then says how many of the twenty.
        QStringList failed;
        for (int i = 0; i < kRuns; ++i) {
            QProcess &p = *runs[i];
            // The crash check comes first because an exit code has no meaning after a crash.
            if (p.exitStatus() != QProcess::NormalExit)
                failed << QStringLiteral("run %1 crashed").arg(i + 1);
            else if (p.exitCode() != 0)
                failed << QStringLiteral("run %1: exit %2: %3").arg(i + 1).arg(p.exitCode()).arg(QString::fromUtf8(p.readAllStandardError()));
        }
        QVERIFY2(failed.isEmpty(), qPrintable(QStringLiteral("%1 of %2 runs failed: ").arg(failed.size()).arg(kRuns)
                                              + failed.join(QStringLiteral("; "))));
        // An exit code of 0 alone does not prove that the link was stored, so each library is read
        // back and must hold exactly this one link.
        for (int i = 0; i < kRuns; ++i) {
            const Run list = cli({"list", "--json"}, dirs[i]->path());
            RUN_OK(list);
            const QJsonArray links = list.json().array();
            QCOMPARE(links.size(), 1);
            QCOMPARE(links.at(0).toObject().value("url").toString(), url);
            QCOMPARE(links.at(0).toObject().value("title").toString(), title);
        }
    }

    void searchAndDuplicates()
    {
        QTemporaryDir dir;
        RUN_OK(cli({"add", "https://www.example.com/page/", "--title", "First copy", "--category", "A"}, dir.path()));
        RUN_OK(cli({"add", "HTTPS://example.com/page#top", "--title", "Second copy", "--category", "B"}, dir.path()));
        RUN_OK(cli({"add", "https://example.com/Page", "--title", "Other page", "--category", "A"}, dir.path()));

        const Run dups = cli({"duplicates", "--json"}, dir.path());
        RUN_OK(dups);
        const QJsonArray groups = dups.json().array();
        QCOMPARE(groups.size(), 1);
        QCOMPARE(groups.at(0).toObject().value("key").toString(), QStringLiteral("https://example.com/page"));
        const QJsonArray copies = groups.at(0).toObject().value("links").toArray();
        QCOMPARE(copies.size(), 2);
        QCOMPARE(copies.at(0).toObject().value("title").toString(), QStringLiteral("First copy")); // oldest first

        const Run found = cli({"search", "copy", "--json"}, dir.path());
        RUN_OK(found);
        QCOMPARE(found.json().array().size(), 2);
        const Run none = cli({"search", "zzz"}, dir.path());
        // A search without a match is a success with no output, not an error.
        RUN_OK(none);
        QVERIFY(none.out.isEmpty());
    }

    void searchWithLetterVariants()
    {
        QTemporaryDir dir;
        RUN_OK(cli({"add", "https://a.example/", "--title", "École du soir"}, dir.path()));
        RUN_OK(cli({"add", "https://b.example/", "--title", "مكتبة المدينة"}, dir.path()));
        RUN_OK(cli({"add", "https://c.example/", "--title", "Ecole plain"}, dir.path()));
        // Keeps the titles in the order the command printed them, so the comparisons below check
        // the order of the results as well.
        const auto titles = [](const Run &run) {
            QStringList out;
            for (const QJsonValue &v : run.json().array())
                out << v.toObject().value("title").toString();
            return out;
        };
        const Run plain = cli({"search", "ecole", "--json"}, dir.path());
        RUN_OK(plain);
        // Without the option the accented É is a different letter from E, so only the plain
        // spelling is found.
        QCOMPARE(titles(plain), QStringList{"Ecole plain"});
        const Run folded = cli({"search", "ecole", "--letter-variants", "--json"}, dir.path());
        RUN_OK(folded);
        // With the option both spellings match. The plain one comes first although it was added
        // last, so the order is not that of adding.
        QCOMPARE(titles(folded), (QStringList{"Ecole plain", "École du soir"}));
        // The title ends its first word with teh marbuta and the query with heh, which must count
        // as the same letter. The option stands before the search term here, so its place among
        // the arguments must not matter.
        const Run arabic = cli({"search", "--letter-variants", "مكتبه", "--json"}, dir.path());
        RUN_OK(arabic);
        QCOMPARE(titles(arabic), QStringList{"مكتبة المدينة"});
        // Only search takes it.
        const Run wrong = cli({"list", "--letter-variants"}, dir.path());
        QCOMPARE(wrong.code, 1);
    }

    void exportAndRestoreRoundTrip()
    {
        QTemporaryDir source;
        RUN_OK(cli({"add", "https://a.example/", "--title", "Ä", "--category", "X/Y"}, source.path()));
        // With --into the bookmark outside any folder has a place to go and is kept, unlike with
        // --top-level.
        RUN_OK(cli({"import-bookmarks", kBookmarks, "--into", "X"}, source.path()));
        const QString file = source.filePath(QStringLiteral("backup.json"));
        RUN_OK(cli({"export", file}, source.path()));
        // Without a file name the export goes to standard output.
        const Run toStdout = cli({"export"}, source.path());
        RUN_OK(toStdout);
        const QJsonObject doc = toStdout.json().object();
        QCOMPARE(doc.value("schemaVersion").toInt(), 3);
        // One link added by hand, six from the folders of the sample and the one outside them make
        // eight.
        QCOMPARE(doc.value("links").toArray().size(), 8);

        QTemporaryDir target;
        // A restore replaces the library instead of merging into it, so this link must be gone
        // when the two lists are compared.
        RUN_OK(cli({"add", "https://replaced.example/", "--title", "Gone after restore"}, target.path()));
        const Run restore = cli({"restore", file, "--yes"}, target.path());
        RUN_OK(restore);
        QVERIFY(restore.out.contains("8 links"));
        const Run a = cli({"list", "--json"}, source.path());
        const Run b = cli({"list", "--json"}, target.path());
        RUN_OK(a);
        RUN_OK(b);
        // Compares the whole list, including ids and order, so a restore that brought back the
        // links under new ids would fail.
        QCOMPARE(b.json(), a.json());
    }

    // The daily copies, newest first by their day; files of other names in
    // the folder are not listed.
    void backupsListsTheDailyCopiesNewestFirst()
    {
        QTemporaryDir dir;
        const Run empty = cli({"backups"}, dir.path());
        RUN_OK(empty);
        QVERIFY2(empty.out.startsWith("No automatic backups in "), empty.out.constData());
        const Run emptyJson = cli({"backups", "--json"}, dir.path());
        RUN_OK(emptyJson);
        // The type is checked as well as the size, because output that is not JSON would also give
        // an array of size 0.
        QVERIFY(emptyJson.json().isArray());
        QCOMPARE(emptyJson.json().array().size(), 0);

        QDir folder(dir.filePath(QStringLiteral("backups")));
        // Creates the folder itself. The command has to cope without it, as the two runs above
        // show.
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        // The file is closed when the lambda returns, so its bytes are on disk before the command
        // reads its size.
        auto write = [&](const QString &name, const QByteArray &bytes) {
            QFile f(folder.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        // The files are written out of date order and differ in length, 2, 8 and 3 bytes, so
        // neither the order of creation nor a fixed size gives the expected list.
        write(QStringLiteral("quillbox-backup-2026-12-01.json"), "{}");
        write(QStringLiteral("quillbox-backup-2026-12-16.json"), "{\"a\": 1}");
        write(QStringLiteral("quillbox-backup-2025-01-31.json"), "{ }");
        // This name carries a later day than any of the others. If the command accepted it, it
        // would come first.
        write(QStringLiteral("quillbox_backup_20261217_101010.json"), "{}");
        write(QStringLiteral("notes.json"), "{}");

        const Run listed = cli({"backups"}, dir.path());
        RUN_OK(listed);
        const QString newest = QDir::toNativeSeparators(folder.absoluteFilePath("quillbox-backup-2026-12-16.json"));
        // Each line holds the day, the size in bytes and the path, separated by tabs. Skipping
        // empty parts drops the one after the last line feed.
        QCOMPARE(QString::fromUtf8(listed.out).split(u'\n', Qt::SkipEmptyParts),
                 QStringList({QStringLiteral("2026-12-16\t8\t") + newest,
                              QStringLiteral("2026-12-01\t2\t")
                                  + QDir::toNativeSeparators(folder.absoluteFilePath("quillbox-backup-2026-12-01.json")),
                              QStringLiteral("2025-01-31\t3\t")
                                  + QDir::toNativeSeparators(folder.absoluteFilePath("quillbox-backup-2025-01-31.json"))}));

        const Run json = cli({"backups", "--json"}, dir.path());
        RUN_OK(json);
        const QJsonArray entries = json.json().array();
        QCOMPARE(entries.size(), 3);
        const QJsonObject first = entries.at(0).toObject();
        // QJsonObject returns its keys sorted, so this comparison fixes the exact set of keys and
        // not the order in which they were printed.
        QCOMPARE(first.keys(), QStringList({"date", "path", "size"}));
        QCOMPARE(first.value("date").toString(), QStringLiteral("2026-12-16"));
        QCOMPARE(first.value("size").toInt(), 8);
        QCOMPARE(first.value("path").toString(), newest);
        QCOMPARE(entries.at(2).toObject().value("date").toString(), QStringLiteral("2025-01-31"));
    }

    void importBookmarksPreviewsThenApplies()
    {
        QTemporaryDir dir;
        // A dry run prints the plan and writes nothing, which the count of 0 further down
        // confirms.
        const Run dry = cli({"import-bookmarks", kBookmarks, "--top-level", "--dry-run"}, dir.path());
        RUN_OK(dry);
        QCOMPARE(QString::fromUtf8(dry.out),
                 QStringLiteral("3 new categories and 6 new links will be added.\n"
                                "1 bookmark sits outside any folder and will be skipped. Choose a category instead of "
                                "the top level to keep them.\n"
                                "3 bookmarks are not web addresses (such as place: or javascript:) and are skipped.\n"));
        // No destination is given here. The planned counts are compared below with the result of a
        // --top-level import, so both must lead to the same plan.
        const Run dryJson = cli({"import-bookmarks", kBookmarks, "--dry-run", "--json"}, dir.path());
        RUN_OK(dryJson);
        const QJsonObject planned = dryJson.json().object();
        QCOMPARE(planned.value("applied").toBool(), false);
        QCOMPARE(planned.value("notWebAddresses").toInt(), 3);
        QCOMPARE(cli({"stats", "--json"}, dir.path()).json().object().value("links").toInt(), 0);

        const Run apply = cli({"import-bookmarks", kBookmarks, "--top-level"}, dir.path());
        RUN_OK(apply);
        // The four skipped bookmarks are the one outside any folder and the three that are not web
        // addresses.
        QVERIFY2(apply.out.endsWith("Imported 3 categories and 6 links · 4 bookmarks skipped\n"), apply.out.constData());
        const QJsonObject stats = cli({"stats", "--json"}, dir.path()).json().object();
        QCOMPARE(stats.value("categories").toInt(), planned.value("newCategories").toInt());
        QCOMPARE(stats.value("links").toInt(), planned.value("newLinks").toInt());

        // Importing the same file again must add nothing and still count as a success.
        const Run again = cli({"import-bookmarks", kBookmarks, "--top-level"}, dir.path());
        RUN_OK(again);
        QCOMPARE(QString::fromUtf8(again.out),
                 QStringLiteral("There's nothing new to import from that file. 3 bookmarks are not web addresses (such "
                                "as place: or javascript:) and are skipped.\n"));
    }

    void importBookmarksKeepsFirefoxFoldersWithWhatTheFileSays()
    {
        // Firefox puts each folder's description between its heading and its
        // list; every folder arrives, with descriptions, dates and icons.
        QTemporaryDir dir;
        const QString file =
            QStringLiteral(QUILLBOX_TEST_DATA "/features/bookmark_import/data/browsers/firefox_descriptions.html");
        const Run apply = cli({"import-bookmarks", file, "--top-level"}, dir.path());
        RUN_OK(apply);
        QVERIFY2(apply.out.contains("4 new categories and 6 new links will be added.\n"), apply.out.constData());
        QVERIFY2(apply.out.contains("2 bookmarks are not web addresses (such as place: or javascript:) and are skipped."),
                 apply.out.constData());
        QVERIFY2(apply.out.endsWith("Imported 4 categories and 6 links · 2 bookmarks skipped\n"), apply.out.constData());

        const Run list = cli({"list", "--category", "Work", "--json"}, dir.path());
        RUN_OK(list);
        // Stays empty if the link is missing from the list, and the comparisons below then fail.
        QJsonObject intranet;
        // Looked up by address, so the test does not depend on the order of the list.
        for (const QJsonValue &v : list.json().array()) {
            if (v.toObject().value("url").toString() == u"https://intranet.example.com/")
                intranet = v.toObject();
        }
        QCOMPARE(intranet.value("description").toString(), QStringLiteral("Timesheets & the canteen menu"));
        QCOMPARE(intranet.value("createdAt").toString(), QStringLiteral("2023-11-14T22:13:22.000Z"));
        QCOMPARE(intranet.value("updatedAt").toString(), QStringLiteral("2023-11-14T22:14:10.000Z"));
        QCOMPARE(intranet.value("faviconUrl").toString(), QStringLiteral("https://intranet.example.com/static/icon.png"));
        const QString icon = intranet.value("faviconPath").toString();
        // The icon is stored directly in the favicons folder of the data folder. Both sides are
        // made absolute, as the temporary path may be written in another form.
        QCOMPARE(QFileInfo(icon).absolutePath(), QDir(dir.filePath(QStringLiteral("favicons"))).absolutePath());
        QFile stored(icon);
        QVERIFY(stored.open(QIODevice::ReadOnly));
        // The stored file must begin with the PNG signature, so it holds the bytes of the image
        // and not their text encoding.
        QVERIFY(stored.readAll().startsWith("\x89PNG"));
        // Listing an unknown category exits with 1, so a success proves that Projects arrived
        // inside Work.
        RUN_OK(cli({"list", "--category", "Work/Projects"}, dir.path()));
    }

    void tooDeeplyNestedFoldersAreRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("deep-folders.html"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<DL><p>");
        // Each pass opens a list and never closes it, so every folder lies inside the one before.
        // One more than the limit gives 129 levels for the 128 named in the message, the smallest
        // depth that must be refused.
        for (int i = 0; i < kMaxBookmarkFolderDepth + 1; ++i)
            f.write("<DT><H3>F</H3><DL><p><DT><A HREF=\"https://d.example/" + QByteArray::number(i) + "\">D</A>");
        f.close();
        const Run r = cli({"import-bookmarks", path, "--top-level"}, dir.filePath(QStringLiteral("lib")));
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains("nests its folders more than 128 levels deep. Nothing was imported."), qPrintable(diag(r)));
        const QJsonObject stats = cli({"stats", "--json"}, dir.filePath(QStringLiteral("lib"))).json().object();
        // Each level holds a link, so a partial import of the levels within the limit would show
        // up here.
        QCOMPARE(stats.value("links").toInt(), 0);
    }

    void deeplyNestedBookmarkFileIsRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("deep.html"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Five bytes repeated 200000 times. No folders are involved: this tests the nesting of
        // plain markup, which has a message of its own.
        f.write(QByteArray("<div>").repeated(200000)); // a megabyte of nesting
        f.close();

        // The time counts as much as the refusal: work that grows with the square of the depth
        // would take far too long on this input.
        QElapsedTimer clock;
        clock.start();
        const Run r = cli({"import-bookmarks", path, "--top-level"}, dir.filePath(QStringLiteral("lib")));
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains("nests its markup too deeply"), qPrintable(diag(r)));
        QCOMPARE(r.err.count('\n'), 1);
        // Process start and library creation included.
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        const QJsonObject stats = cli({"stats", "--json"}, dir.filePath(QStringLiteral("lib"))).json().object();
        QCOMPARE(stats.value("categories").toInt(), 0);
        QCOMPARE(stats.value("links").toInt(), 0);
    }

    void bookmarkFileCutShortWhileReadDoesNotCrash()
    {
        // A large export; as soon as the command has the file mapped into
        // memory (seen in /proc), the file is cut to nothing. Reading a
        // mapped page past the new end would end the process with SIGBUS.
        QTemporaryDir dir;
        // The braces below close the file before the command starts, so all of its content has
        // been written by then.
        const QString path = dir.filePath(QStringLiteral("bookmarks.html"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n<DT><H3>Big</H3>\n<DL><p>\n");
            // The long icon brings each line to over 700 bytes and the file to more than 28 MB,
            // which keeps the command reading long enough for the loop below to catch it.
            const QByteArray icon = "data:image/png;base64," + QByteArray(600, 'A');
            for (int i = 0; i < 40000; ++i)
                f.write("<DT><A HREF=\"https://e.example/" + QByteArray::number(i) + "\" ADD_DATE=\"1700000000\" "
                        "LAST_MODIFIED=\"1700000000\" ICON=\"" + icon + "\">Page " + QByteArray::number(i) + "</A>\n");
            f.write("</DL><p>\n</DL><p>\n");
        }
        QProcess p;
        p.start(QStringLiteral(QUILLBOX_BIN_DIR "/src/cli/quillbox-cli"),
                {"--data-dir", dir.filePath(QStringLiteral("lib")), "import-bookmarks", path, "--top-level", "--dry-run"});
        QVERIFY(p.waitForStarted());
        // Linux lists the mapped files of a process here by path, so the path appears while the
        // bookmark file is mapped.
        const QString maps = QStringLiteral("/proc/%1/maps").arg(p.processId());
        bool cut = false;
        QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired()) {
            QFile m(maps);
            // The path is compared as encoded bytes because the kernel reports raw bytes. Where
            // /proc does not exist the file never opens, and the loop just waits for the process
            // or the deadline.
            if (m.open(QIODevice::ReadOnly) && m.readAll().contains(QFile::encodeName(path))) {
                QVERIFY(QFile::resize(path, 0));
                cut = true;
                break;
            }
            // Serves as the pause of one millisecond between two looks and ends the watch when the
            // command has finished.
            if (p.waitForFinished(1))
                break;
        }
        // Read whole without a mapping: cut it anyway, once done. A slow
        // machine (sanitizers, a loaded CI) may still be reading when the
        // watch above gives up; cutting then would test a different case.
        QVERIFY(p.state() == QProcess::NotRunning || p.waitForFinished(180000));
        if (!cut)
            QVERIFY(QFile::resize(path, 0));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        // A SIGBUS shows up as a crash exit. It is tested before the exit code, which would mean
        // nothing in that case.
        QVERIFY2(p.exitStatus() == QProcess::NormalExit, qPrintable(QStringLiteral("crashed: %1").arg(err)));
        // A dry run of the whole file succeeds; under sanitizers on a busy
        // machine the parser's time bound may end it first, with its message.
        const bool timeBound = p.exitCode() == 2 && err.contains(QStringLiteral("takes too long to read"));
        QVERIFY2(p.exitCode() == 0 || timeBound, qPrintable(QStringLiteral("exit %1 (cut while mapped: %2): %3")
                                                                 .arg(p.exitCode()).arg(cut).arg(err)));
    }

    void writesAreRefusedWhileTheAppHasTheLibraryOpen()
    {
        QTemporaryDir open;
        QTemporaryDir other;
        // The link and the backup are made before the lock is taken, since adding would be refused
        // afterwards. The restore below thus gets a real file and can only fail because of the
        // lock.
        RUN_OK(cli({"add", "https://a.example/", "--title", "A"}, open.path()));
        const QString backup = open.filePath(QStringLiteral("b.json"));
        RUN_OK(cli({"export", backup}, open.path()));

        // This process plays the running app, open on `open`: it holds the
        // library's writer lock and answers on the single-instance socket.
        DataDirectory::setOverride(open.path());
        const std::unique_ptr<LibraryLock> held = LibraryLock::acquire(open.path(), 0);
        QVERIFY(held);
        // Answers from the event loop of this process, which cli() keeps running while it waits
        // for the command.
        SingleInstance app;
        QVERIFY(app.listen());

        const QList<QStringList> writes = {
            {"add", "https://b.example/", "--title", "B"},
            {"restore", backup, "--yes"},
            {"import-bookmarks", kBookmarks},
        };
        for (const QStringList &args : writes) {
            const Run r = cli(args, open.path());
            // An open window is something the user can change, so this is exit code 1 and not the
            // 2 for bad data.
            QCOMPARE(r.code, 1);
            QVERIFY2(r.err.contains("Quillbox is open on this library"), qPrintable(diag(r)));
        }
        // Reading is always allowed, and so is a dry run.
        RUN_OK(cli({"list"}, open.path()));
        RUN_OK(cli({"import-bookmarks", kBookmarks, "--dry-run"}, open.path()));
        // Still the one link from the start: the refused writes and the dry run left nothing
        // behind.
        QCOMPARE(cli({"stats", "--json"}, open.path()).json().object().value("links").toInt(), 1);
        // Another library is not the app's business.
        RUN_OK(cli({"add", "https://b.example/", "--title", "B"}, other.path()));
        // The override applies to the whole process. Left in place, it would point later tests at
        // a folder that is deleted when this test ends.
        DataDirectory::setOverride(QString());
    }

    void exportsAndListsWhileTheAppWritesAllSucceed()
    {
        // This process plays the window: it holds the writer lock and writes
        // a category with one link in each of many small transactions, while
        // quillbox-cli reads the same file over and over. No command may fail
        // or see half a write, and no edit may be lost.
        QTemporaryDir dir;
        RUN_OK(cli({"stats"}, dir.path())); // creates the library
        const std::unique_ptr<LibraryLock> held = LibraryLock::acquire(dir.path(), 0);
        QVERIFY(held);
        const QString file = QDir(dir.path()).filePath(DataDirectory::databaseFileName);
        AppDatabase db([file] { return file; });

        constexpr int kWrites = 300;
        // The search goes through the search index beside the library, which
        // the app's writes keep in step in the same commits.
        const QList<QStringList> reads = {{"export"}, {"list", "--json"}, {"stats", "--json"}, {"search", "L1"}};
        std::vector<std::unique_ptr<QProcess>> running;
        QStringList failures;
        int finishedReads = 0;
        // Starts at -1 so that the first export passes the comparison with any count, even zero.
        int lastExportedLinks = -1;
        // Takes the commands in turn: with four of them, read 0 is an export, read 3 a search and
        // read 4 an export again.
        auto startRead = [&](int n) {
            auto p = std::make_unique<QProcess>();
            p->start(QStringLiteral(QUILLBOX_BIN_DIR "/src/cli/quillbox-cli"),
                     QStringList{"--data-dir", dir.path()} + reads[n % reads.size()]);
            running.push_back(std::move(p));
        };
        auto collect = [&] {
            // The iterator moves on by hand only past processes still running. For the others
            // erase() returns the next one, so none is skipped.
            for (auto it = running.begin(); it != running.end();) {
                QProcess &p = **it;
                if (p.state() != QProcess::NotRunning) {
                    ++it;
                    continue;
                }
                const QByteArray out = p.readAllStandardOutput();
                if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
                    failures << QStringLiteral("%1 exited %2: %3")
                                    .arg(p.arguments().join(u' '))
                                    .arg(p.exitCode())
                                    .arg(QString::fromUtf8(p.readAllStandardError()));
                } else if (p.arguments().contains(QStringLiteral("export"))) {
                    const QJsonObject doc = QJsonDocument::fromJson(out).object();
                    const QJsonArray categories = doc.value("categories").toArray();
                    const QJsonArray links = doc.value("links").toArray();
                    // Each write adds one of each: a backup with unequal counts
                    // read the two tables at different moments.
                    if (categories.size() != links.size() || links.size() < lastExportedLinks)
                        failures << QStringLiteral("export saw %1 categories, %2 links (before: %3)")
                                        .arg(categories.size())
                                        .arg(links.size())
                                        .arg(lastExportedLinks);
                    // Remembered for the next export. Links are only ever added here, so a later
                    // export showing fewer would have read an older state.
                    lastExportedLinks = int(links.size());
                }
                ++finishedReads;
                it = running.erase(it);
            }
        };
        int started = 0;
        // At least kWrites writes, and on until several reads overlapped them
        // (a slow machine starts the tool slowly).
        int written = 0;
        // Runs 300 passes in any case, then continues until six reads have finished, with 6000
        // passes as the upper bound. Setting written in the step expression makes it the number of
        // passes completed: 300 after the pass with i at 299.
        for (int i = 0; i < kWrites || (finishedReads < 6 && i < 20 * kWrites); ++i, written = i) {
            collect();
            // Tops the readers up to two on each pass, so that commands keep reading while the
            // writes go on.
            while (running.size() < 2)
                startRead(started++);
            // Takes i by value because the job is handed over to the database and must not depend
            // on the loop variable. Both rows belong to one job: in separate writes an export
            // could rightly see a category without its link.
            auto job = [i](SqliteConnection &c) {
                const std::string n = std::to_string(i);
                c.exec(("INSERT INTO categories (id, name, created_at, updated_at) VALUES ('c" + n + "', 'C" + n
                        + "', '2025-01-01T00:00:00.000Z', '2025-01-01T00:00:00.000Z')")
                           .c_str());
                c.exec(("INSERT INTO links (id, category_id, title, url, created_at, updated_at) VALUES ('l" + n
                        + "', 'c" + n + "', 'L" + n + "', 'https://e.example/" + n
                        + "', '2025-01-01T00:00:00.000Z', '2025-01-01T00:00:00.000Z')")
                           .c_str());
            };
            // Waits for each write before the next pass, so a pass counted in written has been
            // awaited, while the readers run on as processes of their own.
            TestAsync::await(db.write(DbTable::Links | DbTable::Categories, std::move(job)), 60000);
        }
        // Lets the last readers finish and checks them too, before the failures are judged.
        TestAsync::waitUntil([&] {
            collect();
            return running.empty();
        }, 120000);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
        // Without this a run in which hardly any command overlapped the writes could pass and
        // prove nothing.
        QVERIFY2(finishedReads >= 6, qPrintable(QString::number(finishedReads)));
        db.close();
        // Counted by the command line tool after the window's database is closed. Any difference
        // from the number of passes means a lost or doubled link.
        QCOMPARE(cli({"stats", "--json"}, dir.path()).json().object().value("links").toInt(), written);
    }

    void concurrentCliWritersAllLand()
    {
        // Several write commands started at once take turns on the writer
        // lock: every one succeeds and every link is there afterwards.
        QTemporaryDir dir;
        // Creates the library first, so the writers compete only for the lock and not over the
        // creation of the file.
        RUN_OK(cli({"stats"}, dir.path()));
        constexpr int kWriters = 6;
        std::vector<std::unique_ptr<QProcess>> writers;
        // The processes are started without waiting in between, so that they overlap. Each adds a
        // different address but names the same category path.
        for (int i = 0; i < kWriters; ++i) {
            auto p = std::make_unique<QProcess>();
            p->start(QStringLiteral(QUILLBOX_BIN_DIR "/src/cli/quillbox-cli"),
                     {"--data-dir", dir.path(), "add", QStringLiteral("https://w%1.example/").arg(i), "--title",
                      QStringLiteral("W%1").arg(i), "--category", "Shared/Deep"});
            writers.push_back(std::move(p));
        }
        for (auto &p : writers) {
            // Blocking is fine here because the commands need no answer from this process, and the
            // others keep running while one is awaited.
            QVERIFY(p->waitForFinished(60000));
            QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
        }
        const QJsonObject stats = cli({"stats", "--json"}, dir.path()).json().object();
        QCOMPARE(stats.value("links").toInt(), kWriters);
        // One "Shared" and one "Deep" although every command created the path.
        QCOMPARE(stats.value("categories").toInt(), 2);
    }
};

// Needs no display, but gives the tests the application object and event handling that processes
// and sockets depend on. The include after it is required because the class with Q_OBJECT is
// defined in this source file.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
