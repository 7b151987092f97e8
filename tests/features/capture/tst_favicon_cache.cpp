/*
 * Runs FaviconCache and FaviconMaintenance against real files in a temporary directory and judges
 * them by what is on disk afterwards. Before each test init() makes a new root; the favicon folder
 * two levels below it stays absent until fillFolder(), the test or the cache creates it.
 * Data-driven tests get their rows from the slot of the same name ending in _data, which Qt Test
 * runs first. The maintenance tests pass in a coroutine that supplies the referenced paths, block
 * on the sweep with QCoro::waitFor and then list the folder.
 */
#include "features/capture/data/favicon_cache.h"
#include "features/organization/application/favicon_maintenance.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <stdexcept>

namespace {

// False when the file cannot be opened or the write comes up short. Existing content is truncated,
// and the QFile destructor closes the file, so the bytes are on disk once this returns. The parent
// folder must already exist.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as empty, so a missing file and an empty one look alike; the
// tests therefore compare with non-empty content.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden entries are included because a name such as ".img" starts with a dot and would otherwise
// be left out on Unix. Sub-folders are left out, so "nested" does not appear. Sorting lets callers
// compare with a fixed list whatever order the file system gives.
QStringList filesIn(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    names.sort();
    return names;
}

} // namespace

class TstFaviconCache : public QObject {
    Q_OBJECT

private:
    // Replaced by init() before each test; destroying the old QTemporaryDir removes its tree, so
    // no files carry over from one test to the next.
    std::unique_ptr<QTemporaryDir> m_root;

    // Two levels below the root, so "../../outside.img" seen from here is a file directly in the
    // root, still within the temporary directory. Calling this does not create the folder.
    QString folder() const { return m_root->filePath(QStringLiteral("data/favicons")); }

    // The favicon folder holding a.img, b.img, c.img and a sub-folder with a file.
    void fillFolder()
    {
        // mkpath creates "data" and "data/favicons" on the way to "nested", which the writes below
        // rely on.
        QVERIFY(QDir().mkpath(folder() + QStringLiteral("/nested")));
        for (const char *name : {"a.com.img", "b.com.img", "c.com.img", "nested/inner.img"})
            QVERIFY(writeFile(folder() + '/' + QLatin1String(name), "x"));
    }

private slots:
    void init()
    {
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY(m_root->isValid());
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("plain host unchanged") << "www.example.com" << "www.example.com.img";
        QTest::newRow("letters, digits, hyphens, case kept") << "CDN-2.Example.net" << "CDN-2.Example.net.img";
        // Replacement is one underscore for each character, not one for a run: the two colons of
        // "::1" give two underscores.
        QTest::newRow("IPv6 colons") << "::1" << "__1.img";
        QTest::newRow("non-ASCII letter") << QStringLiteral(u"b\u00fccher.de") << "b_cher.de.img";
        QTest::newRow("underscore and other marks") << "a_b+c~d" << "a_b_c_d.img";
        QTest::newRow("path separators") << "../../etc/passwd" << ".._.._etc_passwd.img";
        // Colon and backslash stand next to each other after the C, hence the double underscore.
        QTest::newRow("backslashes and drive") << "C:\\Windows\\x" << "C__Windows_x.img";
        // Dots are kept, so ".." plus the ".img" suffix gives three dots in a row: an ordinary
        // file name, no longer a step to the parent folder.
        QTest::newRow("dot-dot alone") << ".." << "...img";
        QTest::newRow("empty") << "" << ".img";
    }

    void fileNames()
    {
        QFETCH(QString, host);
        QFETCH(QString, fileName);
        QCOMPARE(FaviconCache::fileNameFor(host), fileName);
    }

    void filesNeverLeaveTheFolder_data()
    {
        QTest::addColumn<QString>("host");
        for (const char *host : {"../escape", "..", ".", "/etc/cron.d/x", "a/../../b", "..\\..\\win", "nul:", "a\nb"})
            QTest::newRow(host) << QString::fromLatin1(host);
        // The explicit length 3 keeps the NUL and the "b" after it; taken as a C string the host
        // would end after "a".
        QTest::newRow("embedded NUL") << QString(QLatin1String("a\0b", 3));
    }

    void filesNeverLeaveTheFolder()
    {
        QFETCH(QString, host);
        const FaviconCache cache(folder());
        const auto stored = cache.store(host, "icon");
        QVERIFY(stored.has_value());
        const QFileInfo info(*stored);
        // Canonical paths resolve links and dot segments on both sides, so the comparison is about
        // the real directory and not about how the path is spelled.
        QCOMPARE(info.absoluteDir().canonicalPath(), QDir(folder()).canonicalPath());
        QVERIFY(info.isFile());
        QCOMPARE(filesIn(folder()), QStringList{info.fileName()});
        // Nothing appeared beside the folder.
        QCOMPARE(QDir(m_root->filePath(QStringLiteral("data"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("favicons")});
    }

    void fileForCreatesTheFolder()
    {
        const FaviconCache cache(folder());
        // Constructing the cache must not touch the disk; the folder appears with the first
        // fileFor() call.
        QVERIFY(!QDir(folder()).exists());
        const auto path = cache.fileFor(QStringLiteral("example.com"));
        QCOMPARE(path, std::optional<QString>(QDir(folder()).filePath(QStringLiteral("example.com.img"))));
        QVERIFY(QDir(folder()).exists());
    }

    void folderThatCannotBeCreated()
    {
        // A regular file stands where the parent folder would have to be, so creating the folder
        // fails on any platform, without relying on permissions.
        QVERIFY(writeFile(m_root->filePath(QStringLiteral("blocker")), "a file, not a folder"));
        const FaviconCache cache(m_root->filePath(QStringLiteral("blocker/favicons")));
        QCOMPARE(cache.fileFor(QStringLiteral("example.com")), std::nullopt);
        QCOMPARE(cache.store(QStringLiteral("example.com"), "x"), std::nullopt);
    }

    void storeOverwrites()
    {
        const FaviconCache cache(folder());
        // The first content is much longer than the second: if store() wrote over it without
        // truncating, 998 old bytes would remain after "bb".
        const auto first = cache.store(QStringLiteral("example.com"), QByteArray(1000, 'a'));
        const auto second = cache.store(QStringLiteral("example.com"), "bb");
        QCOMPARE(first, second);
        QCOMPARE(readFile(*second), QByteArray("bb"));
    }

    void storeReplacesALinkInsteadOfFollowingIt()
    {
        const QString outside = m_root->filePath(QStringLiteral("outside.txt"));
        QVERIFY(writeFile(outside, "precious"));
        QVERIFY(QDir().mkpath(folder()));
        // The link sits exactly where store() puts the icon for example.com. Writing through it
        // would replace the content of outside.txt, which the test reads back afterwards.
        QVERIFY(QFile::link(outside, QDir(folder()).filePath(QStringLiteral("example.com.img"))));

        const FaviconCache cache(folder());
        const auto path = cache.store(QStringLiteral("example.com"), "icon");
        QVERIFY(path.has_value());
        QCOMPARE(readFile(outside), QByteArray("precious"));
        QVERIFY(!QFileInfo(*path).isSymLink());
        QCOMPARE(readFile(*path), QByteArray("icon"));
    }

    void sweep_data()
    {
        QTest::addColumn<QStringList>("referenced");
        QTest::addColumn<int>("deleted");
        QTest::addColumn<QStringList>("left");
        const QStringList all{"a.com.img", "b.com.img", "c.com.img"};
        QTest::newRow("nothing referenced") << QStringList{} << 3 << QStringList{};
        QTest::newRow("blank paths keep nothing") << QStringList{"", "   "} << 3 << QStringList{};
        QTest::newRow("every file referenced") << QStringList{"/x/a.com.img", "/x/b.com.img", "/x/c.com.img"} << 0 << all;
        QTest::newRow("matched by file name from another computer")
            << QStringList{"C:\\Users\\someone\\AppData\\Roaming\\Quillbox\\favicons\\a.com.img",
                           "/home/other/.local/share/Quillbox/favicons/c.com.img"}
            << 1 << QStringList{"a.com.img", "c.com.img"};
        // The first name differs from a.com.img in case alone and the second lacks the ".img"
        // suffix; neither keeps a file, so all three go.
        QTest::newRow("names are compared exactly") << QStringList{"/f/A.COM.IMG", "/f/b.com"} << 3 << QStringList{};
        QTest::newRow("a referenced sub-folder name keeps nothing else") << QStringList{"/f/nested"} << 3 << QStringList{};
    }

    void sweep()
    {
        QFETCH(QStringList, referenced);
        QFETCH(int, deleted);
        QFETCH(QStringList, left);
        fillFolder();
        const FaviconCache cache(folder());
        QCOMPARE(cache.sweep(QSet<QString>(referenced.begin(), referenced.end())), deleted);
        QCOMPARE(filesIn(folder()), left);
        // Sub-folders and their files are never touched.
        QVERIFY(QFile::exists(folder() + QStringLiteral("/nested/inner.img")));
    }

    void storedPathsAreUsedOnlyInsideTheFolder_data()
    {
        QTest::addColumn<QString>("stored"); // "{folder}" and "{root}" are replaced
        QTest::addColumn<QString>("usable"); // empty: no cached favicon
        QTest::newRow("a file of the folder") << "{folder}/a.com.img" << "{folder}/a.com.img";
        QTest::newRow("with a dot segment inside") << "{folder}/./b.com.img" << "{folder}/b.com.img";
        QTest::newRow("dot-dots back into the folder") << "{folder}/nested/../c.com.img" << "{folder}/c.com.img";
        // Resolves to outside.img in the root, which the test creates, so the path is refused for
        // its location and not because the file is missing.
        QTest::newRow("dot-dots out of the folder") << "{folder}/../../outside.img" << "";
        QTest::newRow("relative dot-dots") << "../../outside.img" << "";
        QTest::newRow("absolute path elsewhere") << "{root}/outside.img" << "";
        QTest::newRow("a system file") << "/etc/passwd" << "";
        QTest::newRow("a link in the folder to a file elsewhere") << "{folder}/escape.img" << "";
        QTest::newRow("a file of a sub-folder") << "{folder}/nested/inner.img" << "";
        QTest::newRow("the folder itself") << "{folder}" << "";
        QTest::newRow("missing file") << "{folder}/gone.img" << "";
        QTest::newRow("another computer's folder") << "C:\\Users\\x\\Quillbox\\favicons\\a.com.img" << "";
        QTest::newRow("blank") << "  " << "";
    }

    void storedPathsAreUsedOnlyInsideTheFolder()
    {
        QFETCH(QString, stored);
        QFETCH(QString, usable);
        fillFolder();
        QVERIFY(writeFile(m_root->filePath(QStringLiteral("outside.img")), "secret"));
        QVERIFY(QFile::link(m_root->filePath(QStringLiteral("outside.img")), folder() + QStringLiteral("/escape.img")));
        // Compared in canonical form: the temporary folder may itself sit behind a link.
        const QString canonicalFolder = QFileInfo(folder()).canonicalFilePath();
        // The stored path is built on the folder as given, the expected one on its canonical form,
        // because cachedFile() answers with the resolved path.
        stored.replace(QStringLiteral("{folder}"), folder()).replace(QStringLiteral("{root}"), m_root->path());
        usable.replace(QStringLiteral("{folder}"), canonicalFolder);

        const FaviconCache cache(folder());
        // value_or turns "no cached favicon" into an empty string, which is how the rows with an
        // empty "usable" column express it.
        QCOMPARE(cache.cachedFile(stored).value_or(QString()), usable);
    }

    void sweepNeverDeletesOutsideTheFolder()
    {
        fillFolder();
        const QString outside = m_root->filePath(QStringLiteral("outside.img"));
        const QString sibling = m_root->filePath(QStringLiteral("data/library.sqlite"));
        QVERIFY(writeFile(outside, "keep"));
        QVERIFY(writeFile(sibling, "keep"));
        QVERIFY(QFile::link(outside, folder() + QStringLiteral("/escape.img")));
        // Paths a backup or another computer may carry.
        FaviconMaintenance::ReferencedPaths paths = [&]() -> QCoro::Task<QSet<QString>> {
            // These are matched by file name: outside.img, library.sqlite and passwd name no file
            // in the folder, so a.com.img is the one entry that keeps something.
            co_return QSet<QString>{QStringLiteral("../../outside.img"), outside, folder() + QStringLiteral("/../library.sqlite"),
                                    QStringLiteral("/etc/passwd"), folder() + QStringLiteral("/a.com.img")};
        };
        FaviconMaintenance maintenance(std::move(paths), FaviconCache(folder()));
        // b, c and the link are unreferenced: the link goes, its target stays.
        QCOMPARE(QCoro::waitFor(maintenance.sweep()), 3);
        QCOMPARE(filesIn(folder()), QStringList{QStringLiteral("a.com.img")});
        QCOMPARE(readFile(outside), QByteArray("keep"));
        QCOMPARE(readFile(sibling), QByteArray("keep"));
        QVERIFY(QFile::exists(QStringLiteral("/etc/passwd")));
        QVERIFY(QFile::exists(folder() + QStringLiteral("/nested/inner.img")));
    }

    void sweepWithoutFolder()
    {
        const FaviconCache cache(folder());
        // A missing folder counts as nothing to delete, and a sweep must not create it as a side
        // effect.
        QCOMPARE(cache.sweep({}), 0);
        QVERIFY(!QDir(folder()).exists());
    }

    void maintenanceSweepsUnreferencedFiles()
    {
        fillFolder();
        int asked = 0;
        // The counter is captured by reference and must outlive the sweep; it shows that the paths
        // are asked for once per sweep and not once per file.
        FaviconMaintenance::ReferencedPaths paths = [&asked]() -> QCoro::Task<QSet<QString>> {
            ++asked;
            co_return QSet<QString>{QStringLiteral("/old/computer/favicons/b.com.img")};
        };
        FaviconMaintenance maintenance(std::move(paths), FaviconCache(folder()));
        QCOMPARE(QCoro::waitFor(maintenance.sweep()), 2);
        QCOMPARE(asked, 1);
        QCOMPARE(filesIn(folder()), QStringList{QStringLiteral("b.com.img")});
    }

    void maintenanceAnswersZeroWhenTheStoreFails()
    {
        fillFolder();
        FaviconMaintenance::ReferencedPaths failing = []() -> QCoro::Task<QSet<QString>> {
            // The unreachable co_return makes this lambda a coroutine. The exception is then
            // stored in the task and surfaces when the sweep awaits it, as a failing database
            // query would, and not at the call itself.
            throw std::runtime_error("database is locked");
            co_return QSet<QString>{};
        };
        FaviconMaintenance maintenance(std::move(failing), FaviconCache(folder()));
        QCOMPARE(QCoro::waitFor(maintenance.sweep()), 0);
        // Without the referenced paths nothing may be deleted.
        QCOMPARE(filesIn(folder()).size(), 3);
    }
};

// Supplies main() with a QCoreApplication, so no display is needed. The .moc include that follows
// is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TstFaviconCache)
#include "tst_favicon_cache.moc"
