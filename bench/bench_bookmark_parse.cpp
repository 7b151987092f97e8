// Parsing and planning a browser bookmark export of 10,000 bookmarks in 100
// folders (two levels), written the way browsers write them, with dates and a
// small icon on every fifth bookmark.
#include "features/bookmark_import/domain/bookmark_import_planner.h"
#include "core/utils/bounded_html_parse.h"
#include "features/bookmark_import/domain/netscape_bookmark_parser.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Writes one outer list holding a toolbar folder, with the numbered folders inside that. perFolder
// is a divisor and must not be zero.
QString generatedExport(int bookmarks, int perFolder)
{
    // The icon is 622 characters long, so the 2,000 bookmarks that carry it add about 1.2 million
    // characters to the export.
    const QString icon = QStringLiteral("data:image/png;base64,") + QString(600, u'A');
    QString html = QStringLiteral(
        "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
        "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
        "<TITLE>Bookmarks</TITLE>\n<H1>Bookmarks</H1>\n<DL><p>\n"
        "    <DT><H3 ADD_DATE=\"1690000000\" LAST_MODIFIED=\"1700000000\" PERSONAL_TOOLBAR_FOLDER=\"true\">"
        "Bookmarks bar</H3>\n    <DL><p>\n");
    for (int i = 0; i < bookmarks; ++i) {
        // Bookmark 100 closes folder 0 and opens folder 1. Bookmark 0 has no earlier folder to
        // close.
        if (i % perFolder == 0) {
            if (i > 0)
                html += QStringLiteral("        </DL><p>\n");
            html += QStringLiteral("        <DT><H3 ADD_DATE=\"1690000000\" LAST_MODIFIED=\"1700000000\">Folder %1</H3>\n"
                                   "        <DL><p>\n")
                        .arg(i / perFolder);
        }
        // The third argument fills both %3 places, so the two dates are equal. The tag is left
        // open here so that an icon attribute can still be added before the title closes it.
        html += QStringLiteral("            <DT><A HREF=\"https://site%1.example.com/articles/%2?ref=bookmarks&amp;x=1\" "
                               "ADD_DATE=\"%3\" LAST_MODIFIED=\"%3\"")
                    .arg(i % 997)
                    .arg(i)
                    .arg(1690000000 + i);
        if (i % 5 == 0)
            html += QStringLiteral(" ICON=\"") + icon + u'"';
        html += QStringLiteral(">Article number %1 &mdash; a fairly ordinary page title</A>\n").arg(i);
    }
    // Closes the last numbered folder, the toolbar folder and the outer list, in that order.
    html += QStringLiteral("        </DL><p>\n    </DL><p>\n</DL><p>\n");
    return html;
}

const QString &exportOf10k()
{
    // Built once and shared by the three benchmarks, each of which fetches it before its timed
    // loop.
    static const QString html = generatedExport(10000, 100);
    return html;
}

void BM_ParseNetscapeBookmarks10k(benchmark::State &state)
{
    const QString &html = exportOf10k();
    qsizetype folders = 0;
    for (auto _ : state) {
        const BookmarkFolder root = parseNetscapeBookmarks(html);
        // Read through a pointer: benchmark 1.7's DoNotOptimize on a plain
        // integer lvalue is miscompiled by GCC 12.
        benchmark::DoNotOptimize(root.folders.constData());
        // The root's first folder is the toolbar folder, so its children are the ones to count. An
        // empty result gives 0 and fails the check below instead of calling first() on an empty
        // list.
        folders = root.folders.isEmpty() ? 0 : root.folders.first().folders.size();
    }
    if (folders != 100)
        state.SkipWithError(("unexpected tree: " + std::to_string(folders) + " folders").c_str());
    // Converted after the loop, so the counter gives UTF-8 bytes without adding to the parse time.
    state.counters["bytes"] = static_cast<double>(html.toUtf8().size());
}
BENCHMARK(BM_ParseNetscapeBookmarks10k)->Unit(benchmark::kMillisecond);

// The scan that refuses endlessly nested markup before parsing; part of
// every parse above, shown alone to keep its share in view.
void BM_NestingEstimate10k(benchmark::State &state)
{
    // The scan takes bytes, so the conversion is done once, ahead of the timing.
    const QByteArray html = exportOf10k().toUtf8();
    for (auto _ : state) {
        const bool deep = htmlNestsDeeperThan(html, 1024);
        benchmark::DoNotOptimize(&deep);
        if (deep)
            state.SkipWithError("a real export was found too deep");
    }
    state.counters["bytes"] = static_cast<double>(html.size());
}
BENCHMARK(BM_NestingEstimate10k)->Unit(benchmark::kMillisecond);

void BM_PlanBookmarkImport10k(benchmark::State &state)
{
    // Parsed before the loop, so the figure covers planning alone.
    const BookmarkFolder root = parseNetscapeBookmarks(exportOf10k());
    Category destination;
    destination.id = QStringLiteral("dest");
    destination.name = QStringLiteral("Imported");
    for (auto _ : state) {
        const ImportPlan plan = planBookmarkImport(destination.id, {destination}, {}, root);
        // Every URL contains its own index, so no two bookmarks are equal and all 10,000 should
        // become new links.
        if (plan.newLinks.size() != 10000)
            state.SkipWithError("unexpected plan");
        benchmark::DoNotOptimize(plan.newLinks.data());
    }
}
BENCHMARK(BM_PlanBookmarkImport10k)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
