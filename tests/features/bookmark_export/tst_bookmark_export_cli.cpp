// quillbox-cli export-bookmarks on real library files: what one library
// exports, another imports whole; a bad target writes nothing.
#include "support/cli_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Ends in a slash so that a fixture's name can be appended directly.
const QString kData = QStringLiteral(QUILLBOX_TEST_DATA "/features/bookmark_import/data/");

// The file keeps dates in whole seconds.
QString wholeSeconds(const QJsonValue &isoDate)
{
    // The first 19 characters of an ISO date reach to the seconds: "2025-03-01T08:00:00.250Z"
    // becomes "2025-03-01T08:00:00", without fraction or zone. A missing value gives an empty
    // text.
    return isoDate.toString().left(19);
}

// Each link as what an export keeps, sorted.
QStringList listed(const QString &dataDir)
{
    const CliRun run = runCli(dataDir, {QStringLiteral("list"), QStringLiteral("--json")});
    // A failed run becomes a one-line list holding its error text, so a comparison shows the
    // reason instead of matching two empty lists.
    if (run.code != 0)
        return {QStringLiteral("list failed: ") + QString::fromUtf8(run.err)};
    QStringList out;
    // Output that is not a JSON array gives an empty list here, which the caller's minimum size
    // catches.
    for (const QJsonValue &v : QJsonDocument::fromJson(run.out).array()) {
        const QJsonObject o = v.toObject();
        // Six fields joined into one line per link. Any other field in the JSON is not compared.
        out << QStringList{o[u"category"].toString(), o[u"title"].toString(), o[u"url"].toString(),
                           o[u"description"].toString(), wholeSeconds(o[u"createdAt"]), wholeSeconds(o[u"updatedAt"])}
                   .join(u'|');
    }
    // Sorting takes the order of the listing out of the comparison, since an imported library may
    // list its links differently.
    out.sort();
    return out;
}

} // namespace

// Each call to runCli names a data folder, and the runs of a test share their library through that
// folder alone. The tests check exit codes, both output streams and what is left on disk.
class TestBookmarkExportCli : public QObject {
    Q_OBJECT
private slots:
    void exportThenImportGivesTheSameLinks_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("Chromium's export") << QStringLiteral("chromium_bookmarks.html");
        QTest::newRow("Firefox's export, with descriptions") << QStringLiteral("firefox_bookmarks.html");
    }
    // Imports a browser's file into one library, exports that library, imports the result into a
    // second one and compares the two listings. It compares what two libraries hold, so the
    // exported markup need not look like the browser's.
    void exportThenImportGivesTheSameLinks()
    {
        QFETCH(QString, source);
        QTemporaryDir first, second, out;
        QVERIFY(runCli(first.path(), {"import-bookmarks", kData + source}).code == 0);
        const QStringList before = listed(first.path());
        // Without a minimum, two empty listings would count as a successful round trip.
        QVERIFY(before.size() >= 3);

        const QString file = out.filePath(QStringLiteral("bookmarks.html"));
        const CliRun exported = runCli(first.path(), {"export-bookmarks", file});
        QCOMPARE(exported.code, 0);
        // The confirmation goes to stderr, which leaves stdout for the bookmarks themselves.
        QVERIFY2(exported.err.contains("Exported"), exported.err.constData());
        // Owner-only, like every copy of the library.
        QCOMPARE(QFileInfo(file).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup |
                                                  QFile::WriteOther),
                 QFile::Permissions());

        // The listings include the category, so a folder added around the imported ones would show
        // as a difference; the option asks for the exported folders at the top level.
        QCOMPARE(runCli(second.path(), {"import-bookmarks", file, "--top-level"}).code, 0);
        QCOMPARE(listed(second.path()), before);
        // Without a file the same bytes go to stdout.
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(runCli(first.path(), {"export-bookmarks"}).out, written.readAll());
    }

    void oneCategory()
    {
        QTemporaryDir dir;
        // Work holds no link directly, just its child Deep does. The export therefore has to go
        // down the tree and still write the parent's heading.
        QCOMPARE(runCli(dir.path(), {"add", "https://a.example/", "--title", "A", "--category", "Work/Deep"}).code, 0);
        QCOMPARE(runCli(dir.path(), {"add", "https://b.example/", "--title", "B", "--category", "Home"}).code, 0);
        const CliRun run = runCli(dir.path(), {"export-bookmarks", "--category", "Work"});
        QCOMPARE(run.code, 0);
        QVERIFY(run.out.contains(">Work</H3>"));
        QVERIFY(run.out.contains(">Deep</H3>"));
        QVERIFY(run.out.contains("https://a.example/"));
        // Neither the other category's name nor its link may leak into an export limited to Work.
        QVERIFY(!run.out.contains("Home"));
        QVERIFY(!run.out.contains("https://b.example/"));
    }

    // In the arguments "@" stands for the output folder, whose path is not known until the test
    // runs. The four rows cover a missing parent folder, a folder as target, an unknown category
    // and one argument too many.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("folder missing") << QStringList{"export-bookmarks", "@/no/such/folder/b.html"} << 1
                                        << "Cannot write";
        QTest::newRow("target is a folder") << QStringList{"export-bookmarks", "@"} << 1 << "Cannot write";
        QTest::newRow("unknown category") << QStringList{"export-bookmarks", "@/b.html", "--category", "Nope"} << 1
                                          << "No category \"Nope\"";
        QTest::newRow("two files") << QStringList{"export-bookmarks", "@/a.html", "@/b.html"} << 1
                                   << "Wrong number of arguments";
    }
    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, message);
        QTemporaryDir dir, out;
        // One link is stored first, so a refusal cannot be put down to an empty library.
        QCOMPARE(runCli(dir.path(), {"add", "https://a.example/", "--title", "A"}).code, 0);
        // The loop works on references, so args itself changes: "@" becomes the folder and
        // "@/b.html" a file in it.
        for (QString &a : args)
            a.replace(u'@', out.path());
        const CliRun run = runCli(dir.path(), args);
        QCOMPARE(run.code, code);
        QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
        // A refused export also prints no bookmarks, so a reader of stdout cannot mistake part of
        // one for the whole.
        QVERIFY(run.out.isEmpty());
        // Nothing written anywhere, no half file or leftover beside it.
        QCOMPARE(QDir(out.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // A file already there is replaced whole; a failed write leaves it.
    void replacesWholeOrNotAtAll()
    {
        QTemporaryDir dir, out;
        QCOMPARE(runCli(dir.path(), {"add", "https://a.example/", "--title", "A"}).code, 0);
        const QString file = out.filePath(QStringLiteral("b.html"));
        {
            // The inner scope closes the file, so the old content is on disk before the program
            // runs.
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old content");
        }
        QCOMPARE(runCli(dir.path(), {"export-bookmarks", file}).code, 0);
        QFile now(file);
        QVERIFY(now.open(QIODevice::ReadOnly));
        QVERIFY(now.readAll().contains("https://a.example/"));
        now.close();
        // A read-only folder: the new file cannot be made beside the old.
        QVERIFY(QFile::setPermissions(out.path(), QFile::ReadOwner | QFile::ExeOwner));
        // Permission bits do not hold back a superuser, for whom the export would succeed.
        if (QFileInfo(out.path()).isWritable())
            QSKIP("Running as a user who writes into read-only folders.");
        // The new link makes the next export differ from the first, so the file's content tells
        // which of the two it came from.
        QCOMPARE(runCli(dir.path(), {"add", "https://c.example/", "--title", "C"}).code, 0);
        const CliRun failed = runCli(dir.path(), {"export-bookmarks", file});
        // Write access is restored before the checks, since a failing check returns at once and
        // the temporary folder could then not be emptied.
        QVERIFY(QFile::setPermissions(out.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(failed.code, 1);
        // The file was closed above and is opened again by its path, so this reads whatever stands
        // there now.
        QVERIFY(now.open(QIODevice::ReadOnly));
        const QByteArray kept = now.readAll();
        QVERIFY(kept.contains("https://a.example/"));
        QVERIFY(!kept.contains("https://c.example/"));
    }
};

QTEST_GUILESS_MAIN(TestBookmarkExportCli)
#include "tst_bookmark_export_cli.moc"
