// Importing 100,000 bookmarks in 1,000 folders from a Chromium profile's
// Bookmarks JSON, beside importing the same bookmarks from the HTML file a
// browser exports: reading the file and planning the import into an empty
// library. Prints the ratio; the target is at most 1.2x.
#include "ratio_reporter.h"
#include "features/bookmark_import/domain/bookmark_import_planner.h"
#include "features/bookmark_import/domain/chromium_bookmarks_reader.h"
#include "features/bookmark_import/domain/netscape_bookmark_parser.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The bookmark count has to be an exact multiple of this. The generator divides the two as
// integers, so a remainder would be dropped, and main would then stop because neither plan holds
// kBookmarks links.
constexpr int kFolders = 1000;
constexpr int kBookmarks = 100000;

// The same folders and bookmarks in both formats, appended side by side in one loop so that names,
// order and times agree.
struct Files {
    QByteArray json;
    QByteArray html;
};

// Built once, on the first call, and kept for the whole run. main's comparison makes that call, so
// generating the text is not part of any timing.
const Files &files()
{
    static const Files f = [] {
        Files out;
        out.json = "{\"checksum\":\"00\",\"roots\":{\"bookmark_bar\":{\"children\":[";
        out.html = "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
                   "charset=UTF-8\">\n<TITLE>Bookmarks</TITLE>\n<H1>Bookmarks</H1>\n<DL><p>\n"
                   "    <DT><H3 ADD_DATE=\"1700000000\" LAST_MODIFIED=\"1700000000\" "
                   "PERSONAL_TOOLBAR_FOLDER=\"true\">Bookmarks bar</H3>\n    <DL><p>\n";
        const int perFolder = kBookmarks / kFolders;
        // One counter numbers bookmarks and folders alike. It is raised before use, so the first
        // id is 11, clear of the 1, 2 and 3 given to the roots below.
        int id = 10;
        for (int folder = 0; folder < kFolders; ++folder) {
            const QByteArray name = "Folder " + QByteArray::number(folder);
            out.json += QByteArray(folder ? "," : "") + "{\"children\":[";
            out.html += "        <DT><H3 ADD_DATE=\"1700000000\" LAST_MODIFIED=\"1700000000\">" + name +
                        "</H3>\n        <DL><p>\n";
            for (int i = 0; i < perFolder; ++i) {
                // Numbers run on across folders: with 100 in each, folder 2 and i = 5 give 205,
                // and the last bookmark is 99999.
                const int n = folder * perFolder + i;
                const QByteArray url =
                    "https://site" + QByteArray::number(n % 997) + ".example.com/articles/" + QByteArray::number(n);
                // Titles, addresses and folder names go into both files as they are, so they must
                // stay free of characters that JSON or HTML needs escaped.
                const QByteArray title = "An ordinary page title, number " + QByteArray::number(n);
                const qint64 seconds = 1600000000 + n;
                // Chromium counts microseconds from 1601, while the HTML file holds plain Unix
                // seconds. For n = 0, 1600000000 becomes 13244473600000000; the product needs the
                // 64-bit type.
                out.json += QByteArray(i ? "," : "") + "{\"date_added\":\"" +
                            QByteArray::number(seconds * 1000000 + 11644473600000000LL) +
                            "\",\"date_last_used\":\"0\",\"guid\":\"00000000-0000-4000-8000-" +
                            QByteArray::number(n).rightJustified(12, '0') + "\",\"id\":\"" +
                            QByteArray::number(++id) + "\",\"name\":\"" + title +
                            "\",\"type\":\"url\",\"url\":\"" + url + "\"}";
                out.html += "            <DT><A HREF=\"" + url + "\" ADD_DATE=\"" + QByteArray::number(seconds) +
                            "\">" + title + "</A>\n";
            }
            out.json += "],\"date_added\":\"13340000000000000\",\"date_modified\":\"13340000000000000\","
                        "\"id\":\"" + QByteArray::number(++id) + "\",\"name\":\"" + name + "\",\"type\":\"folder\"}";
            out.html += "        </DL><p>\n";
        }
        out.json += "],\"id\":\"1\",\"name\":\"Bookmarks bar\",\"type\":\"folder\"},"
                    "\"other\":{\"children\":[],\"id\":\"2\",\"name\":\"Other bookmarks\",\"type\":\"folder\"},"
                    "\"synced\":{\"children\":[],\"id\":\"3\",\"name\":\"Mobile bookmarks\",\"type\":\"folder\"}},"
                    "\"version\":1}";
        out.html += "    </DL><p>\n</DL><p>\n";
        return out;
    }();
    return f;
}

// The fixed import time and the plain counter, which starts again at 1 on each call, give both
// formats the same inputs and keep the cost of random ids out of the timing.
ImportPlan plan(const BookmarkFolder &root)
{
    int n = 0;
    const std::function<QString()> ids = [&n] { return QString::number(++n); };
    return planBookmarkImport(std::nullopt, {}, {}, root, Instant::fromUtc(2030, 1, 1), ids);
}

void BM_ChromiumJsonImport100k(benchmark::State &state)
{
    const QByteArray &json = files().json;
    for (auto _ : state) {
        // Reading, planning and freeing the finished plan all fall inside the timed loop, here and
        // in the HTML case.
        const ImportPlan p = plan(readChromiumBookmarks(json));
        benchmark::DoNotOptimize(p.newLinks.size());
    }
}
BENCHMARK(BM_ChromiumJsonImport100k)->Unit(benchmark::kMillisecond);

void BM_HtmlImport100k(benchmark::State &state)
{
    const QByteArray &html = files().html;
    for (auto _ : state) {
        const ImportPlan p = plan(parseNetscapeBookmarksUtf8(html));
        benchmark::DoNotOptimize(p.newLinks.size());
    }
}
BENCHMARK(BM_HtmlImport100k)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Both must plan the very same import, or the ratio means nothing.
    const ImportPlan fromJson = plan(readChromiumBookmarks(files().json));
    const ImportPlan fromHtml = plan(parseNetscapeBookmarksUtf8(files().html));
    // The size tests come first, so last() is never called on an empty list. Comparing the last
    // link's time also checks that the two date forms are read as the same moment.
    if (fromJson.newLinks.size() != kBookmarks || fromHtml.newLinks.size() != kBookmarks ||
        fromJson.newCategories.size() != fromHtml.newCategories.size() ||
        fromJson.newLinks.last().url != fromHtml.newLinks.last().url ||
        fromJson.newLinks.last().createdAt != fromHtml.newLinks.last().createdAt) {
        std::fprintf(stderr, "the two files do not give the same import\n");
        return EXIT_FAILURE;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nImport of 100,000 bookmarks (target <= 1.2x):\n");
    // The reporter finds its timings by benchmark name, so these strings must change together with
    // the functions.
    reporter.printRatio("Chromium JSON / HTML", "BM_ChromiumJsonImport100k", "BM_HtmlImport100k");
    return 0;
}
