// The real browser: headless Chromium makes a new profile, and on its first
// run imports the distribution's starting bookmarks from an HTML file, as it
// imports any bookmark file. While it still runs, quillbox-cli import-browser
// reads the Bookmarks file Chromium wrote; the library then holds the very
// bookmarks the app's own HTML reader finds in that starting file.
#include "features/bookmark_import/domain/chromium_bookmarks_reader.h"
#include "features/bookmark_import/domain/netscape_bookmark_parser.h"
#include "support/cli_run.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The HTML file Chromium's first run imports, as its initial preferences name it.
QString startingBookmarks()
{
    QFile prefs(QStringLiteral("/etc/chromium/master_preferences"));
    if (!prefs.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(prefs.readAll())
        .object()[u"distribution"_qs][u"import_bookmarks_from_file"_qs]
        .toString();
}

void collect(const BookmarkFolder &folder, QStringList &out)
{
    for (const ParsedBookmark &b : folder.bookmarks)
        out << b.title + u'|' + b.url;
    for (const BookmarkFolder &sub : folder.folders)
        collect(sub, out);
}

} // namespace

class TestChromiumRealProfile : public QObject {
    Q_OBJECT
private slots:
    void importsWhatChromiumWrote()
    {
        const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
        if (chromium.isEmpty())
            QSKIP("chromium is not installed (scripts/setup-deps installs it)");
        const QString source = startingBookmarks();
        QVERIFY2(QFile::exists(source), "Chromium's initial preferences name no starting bookmarks file");
        QFile html(source);
        QVERIFY(html.open(QIODevice::ReadOnly));
        QStringList expected;
        collect(parseNetscapeBookmarksUtf8(html.readAll()), expected);
        expected.sort();
        QVERIFY(!expected.isEmpty());

        QTemporaryDir home, library;
        const QString userData = QDir(home.path()).filePath(QStringLiteral(".config/chromium"));
        QProcess browser;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        browser.setProcessEnvironment(env);
        browser.start(chromium, {QStringLiteral("--headless=new"), QStringLiteral("--no-sandbox"),
                                 QStringLiteral("--disable-gpu"), QStringLiteral("--force-first-run"),
                                 QStringLiteral("--user-data-dir=") + userData,
                                 QStringLiteral("about:blank")});
        QVERIFY(browser.waitForStarted());
        const auto cleanup = qScopeGuard([&browser] {
            browser.terminate();
            if (!browser.waitForFinished(10000)) {
                browser.kill();
                browser.waitForFinished(10000);
            }
        });
        // Chromium saves its bookmarks a moment after the import.
        const QString file = QDir(userData).filePath(QStringLiteral("Default/Bookmarks"));
        const auto written = [&file] {
            QFile f(file);
            if (!f.open(QIODevice::ReadOnly))
                return qsizetype(-1);
            try {
                return countBookmarks(readChromiumBookmarks(f.readAll()));
            } catch (const BrowserBookmarksRefused &) {
                return qsizetype(-1); // not written whole yet
            }
        };
        QTRY_COMPARE_WITH_TIMEOUT(written(), expected.size(), 45000);
        QCOMPARE(browser.state(), QProcess::Running);

        const CliRun run = runCli(library.path(), {"import-browser", "Chromium/Default", "--top-level", "--json"}, env);
        QCOMPARE(run.code, 0);
        const CliRun list = runCli(library.path(), {"list", "--json"}, env);
        QStringList got;
        for (const QJsonValue &v : QJsonDocument::fromJson(list.out).array())
            got << v[u"title"_qs].toString() + u'|' + v[u"url"_qs].toString();
        got.sort();
        QCOMPARE(got, expected);
    }
};

QTEST_GUILESS_MAIN(TestChromiumRealProfile)
#include "tst_chromium_real_profile.moc"
