// Chromium's "Bookmarks" JSON (Chrome, Brave, Edge and Vivaldi write the
// same) read into the tree an HTML import makes; files that are not one, or
// nest too deeply, are refused whole.
#include "features/bookmark_import/domain/bookmark_import_planner.h"
#include "features/bookmark_import/domain/chromium_bookmarks_reader.h"
#include "features/bookmark_import/domain/netscape_bookmark_parser.h"

#include <QFile>
#include <QTest>
#include <QUrl>

namespace {

// A profile's file as Chromium writes it (checksum, ids, guids and all).
QByteArray profileFile()
{
    QFile file(QStringLiteral(QUILLBOX_TEST_DATA "/features/bookmark_import/data/chromium_profile_bookmarks.json"));
    // This runs while kProfile is initialised, before main(), when no test exists that could
    // report a failure, so the program stops here.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture missing");
    return file.readAll();
}
// Read once and shared: the reading tests take it whole, and refusals_data() cuts it in half.
const QByteArray kProfile = profileFile();

// Builds a valid file with depth folders inside the bookmarks bar and one bookmark in the
// innermost. nested(2) gives bar, f, f, then "deep". Each opening adds its own closing, so the
// brackets balance at every depth and only the nesting can be the ground for a refusal.
QByteArray nested(int depth)
{
    QByteArray open, close;
    for (int i = 0; i < depth; ++i) {
        open += "{\"type\":\"folder\",\"name\":\"f\",\"children\":[";
        close += "]}";
    }
    return "{\"roots\":{\"bookmark_bar\":{\"name\":\"Bar\",\"children\":[" + open +
           "{\"type\":\"url\",\"name\":\"deep\",\"url\":\"https://deep.example/\"}" + close + "]}}}";
}

} // namespace

// Most tests call readChromiumBookmarks() directly, on the stored profile, on nested() or on JSON
// written in place; one carries the result on into the planner.
class TestChromiumBookmarks : public QObject {
    Q_OBJECT
private slots:
    void readsAProfileFile()
    {
        const BookmarkFolder root = readChromiumBookmarks(kProfile);
        // The empty mobile root makes no folder.
        QCOMPARE(root.folders.size(), 2);
        const BookmarkFolder &bar = root.folders[0];
        QCOMPARE(bar.name, QStringLiteral("Bookmarks bar"));
        QCOMPARE(bar.bookmarks.size(), 1);
        QCOMPARE(bar.bookmarks[0].title, QStringLiteral("SQLite <docs> & \"more\""));
        // JSON has no HTML entities, so the ampersand in the address and the angle brackets in the
        // title must arrive unchanged.
        QCOMPARE(bar.bookmarks[0].url, QStringLiteral("https://www.sqlite.org/docs.html?a=1&b=2"));
        // Microseconds since 1601, as Chromium counts.
        QCOMPARE(bar.bookmarks[0].addedAt, Instant::fromMicros(13345678901234567LL - 11644473600000000LL));
        QCOMPARE(bar.bookmarks[0].modifiedAt, std::nullopt);
        QCOMPARE(bar.folders.size(), 1);
        const BookmarkFolder &refs = bar.folders[0];
        QCOMPARE(refs.name, QStringLiteral("مراجع 📚"));
        QCOMPARE(refs.bookmarks.size(), 1);
        // A blank title falls back to the host; the bookmarklet is counted.
        // The host as an HTML import shows it.
        QCOMPARE(refs.bookmarks[0].title, QUrl(QStringLiteral("https://قواعد.example/")).host());
        // The count belongs to the folder that held the entry, not to the root.
        QCOMPARE(refs.notWebAddresses, 1);
        QCOMPARE(root.folders[1].name, QStringLiteral("Other bookmarks"));
        QCOMPARE(root.folders[1].bookmarks[0].url, QStringLiteral("http://example.org/"));
        // The count goes through all subfolders: one in the bar, one in the folder below it and
        // one in the other bookmarks. The bookmarklet is not among them.
        QCOMPARE(countBookmarks(root), 3);
    }

    // Through the planner, as "Import from a browser" does.
    void plansLikeAnHtmlImport()
    {
        const BookmarkFolder root = readChromiumBookmarks(kProfile);
        int n = 0;
        // Numbered ids (id1, id2 and so on) keep the plan the same on each run. The function holds
        // n by reference, so n must outlive the call to the planner.
        const std::function<QString()> ids = [&n] { return QStringLiteral("id%1").arg(++n); };
        // The time given here is in 2030, while the first link is expected to be created in 2023:
        // the browser's own date wins over the time of the import.
        const ImportPlan plan = planBookmarkImport(std::nullopt, {}, {}, root, Instant::fromUtc(2030, 1, 1), ids);
        QCOMPARE(plan.newCategories.size(), 3);
        QCOMPARE(plan.newLinks.size(), 3);
        QCOMPARE(plan.notWebAddresses, 1);
        QCOMPARE(plan.newLinks[0].createdAt, Instant::fromMicros(13345678901234567LL - 11644473600000000LL));
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The reason travels as an int, and refusals() casts the caught one the same way before
        // comparing.
        QTest::addColumn<int>("reason");
        const int notBookmarks = int(BrowserBookmarksRefused::Reason::NotBookmarks);
        const int tooDeep = int(BrowserBookmarksRefused::Reason::FoldersTooDeep);
        QTest::newRow("empty") << QByteArray() << notBookmarks;
        QTest::newRow("not JSON") << QByteArray("<html>") << notBookmarks;
        // Half a file still holds some complete entries, yet nothing of it may be returned.
        QTest::newRow("cut short") << kProfile.left(kProfile.size() / 2) << notBookmarks;
        QTest::newRow("an array") << QByteArray("[1,2]") << notBookmarks;
        QTest::newRow("no roots") << QByteArray("{\"version\":1}") << notBookmarks;
        QTest::newRow("roots not an object") << QByteArray("{\"roots\":[]}") << notBookmarks;
        QTest::newRow("folders too deep") << nested(kMaxBookmarkFolderDepth + 1) << tooDeep;
        // These brackets are never closed, so the input is not valid JSON either; the depth must
        // be the reason reported.
        QTest::newRow("brackets a million deep") << QByteArray(1'000'000, '[') << tooDeep;
    }
    void refusals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, reason);
        try {
            readChromiumBookmarks(bytes);
            // Reached only when nothing was thrown; without it a reader that accepts bad input
            // would pass.
            QFAIL("read");
        } catch (const BrowserBookmarksRefused &refused) {
            QCOMPARE(int(refused.reason()), reason);
            QVERIFY(!refused.message().isEmpty());
        }
    }

    void asDeepAsAnImportReads()
    {
        // The root and the bar take two levels, so these folders bring the longest chain to
        // exactly kMaxBookmarkFolderDepth.
        const BookmarkFolder root = readChromiumBookmarks(nested(kMaxBookmarkFolderDepth - 2));
        QCOMPARE(countBookmarks(root), 1);
    }

    // Values of the wrong kind are passed over, never trusted.
    void wrongTypesAreSkipped()
    {
        const QByteArray odd = "{\"roots\":{\"bookmark_bar\":{\"name\":7,\"children\":["
        "{\"type\":\"url\",\"name\":[\"x\"],\"url\":\"https://a.example/\",\"date_added\":12},"
        "{\"type\":\"url\",\"url\":42},"
        "{\"type\":7},"
        "\"a string\","
        "{\"type\":\"folder\",\"name\":\"F\",\"children\":\"not a list\"},"
        "{\"type\":\"url\",\"name\":\"B\",\"url\":\"https://b.example/\",\"date_added\":\"-5\"}"
        "]},\"other\":\"nope\"}}";
        const BookmarkFolder root = readChromiumBookmarks(odd);
        // The "other" root is a string and makes no folder.
        QCOMPARE(root.folders.size(), 1);
        const BookmarkFolder &bar = root.folders[0];
        // The name in the file is a number, so the reader's own name for this root is used.
        QCOMPARE(bar.name, QStringLiteral("Bookmarks bar"));
        QCOMPARE(bar.bookmarks.size(), 2);
        QCOMPARE(bar.bookmarks[0].title, QStringLiteral("a.example"));
        // The date is a JSON number here, while Chromium writes it as a string, so it is dropped
        // and the bookmark kept.
        QCOMPARE(bar.bookmarks[0].addedAt, std::nullopt);
        // This date is a string but negative, and gives no date either.
        QCOMPARE(bar.bookmarks[1].addedAt, std::nullopt);
        // Three entries make no bookmark, but only one of them counts as not a web address.
        QCOMPARE(bar.notWebAddresses, 1);
        // A folder whose children cannot be read is kept empty, unlike an empty root.
        QCOMPARE(bar.folders.size(), 1);
        QVERIFY(bar.folders[0].bookmarks.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestChromiumBookmarks)
#include "tst_chromium_bookmarks.moc"
