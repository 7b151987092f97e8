// Sorting, grouping and URL normalisation over a library of 100,000 links,
// measured against a plain std::sort of the same links' lower-cased titles
// (computed before timing) in the same run. After the runs, each case's time
// is printed as a multiple of that baseline.

#include "ratio_reporter.h"
#include "features/links/domain/link_grouping.h"
#include "features/links/domain/link_sorting.h"
#include "core/utils/lower_case.h"
#include "core/utils/url_normalizer.h"

#include <benchmark/benchmark.h>

#include <QList>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>

namespace {

// Builds one pseudo-random library of links and times sorting, grouping by host and URL
// normalising on it, next to a std::sort of ready-made keys. The benchmarks share one fixture
// through a const reference, so each iteration starts from the same unsorted data and works on a
// copy or a new result. main builds that fixture before the first run, which keeps its cost out of
// the timings. The reporter gathers times by benchmark name, and main then looks up the baseline
// and divides the other times by it.
constexpr int kLinks = 100000;

const char *const kWords[] = {
    "News", "daily", "Guide", "how", "to", "Build", "the", "Best", "rust", "Python", "recipes", "Garden",
    "travel", "Notes", "weekly", "review", "Open", "source", "design", "Patterns", "music", "Video",
    "learning", "Qt", "kernel", "release", "Photo", "tips", "Home", "budget", "über", "Café", "Ελλάδα",
};
const char *const kTlds[] = {"com", "org", "net", "io", "de", "co.uk"};

struct Fixture {
    QList<Link> links;
    QList<QString> urls; // varied forms for the normaliser
    std::vector<QString> keys;

    Fixture()
    {
        // The standard fixes the number sequence of mt19937, so this seed gives the same library
        // on each run. Adding, removing or reordering a draw changes the data that follows it, and
        // with it the measured times.
        std::mt19937 rng(20240601);
        // Returns 0 to n - 1, so n must be positive. Plain modulo is used because the results of
        // the standard distributions may differ between library implementations.
        auto pick = [&](int n) { return int(rng() % unsigned(n)); };
        const int wordCount = int(std::size(kWords));
        links.reserve(kLinks);
        urls.reserve(kLinks);
        for (int i = 0; i < kLinks; ++i) {
            QString title;
            const int words = 2 + pick(5);
            for (int w = 0; w < words; ++w) {
                if (w)
                    title += u' ';
                title += QString::fromUtf8(kWords[pick(wordCount)]);
            }
            const int site = pick(3000);
            // The ending depends only on the site number, so a site keeps a single host name: site
            // 7 takes kTlds[7 % 6], which is "org". That gives at most 3,000 hosts, about 33 links
            // each.
            QString host = QStringLiteral("site%1.%2").arg(site).arg(QString::fromLatin1(kTlds[site % 6]));
            QString url;
            // Cases 0 to 3 get one link in eight each, and the default form gets the remaining
            // half.
            switch (pick(8)) {
            case 0:
                url = QStringLiteral("https://www.") + host + QStringLiteral("/articles/%1/").arg(i);
                break;
            case 1:
                url = QStringLiteral("HTTP://") + host.toUpper() + QStringLiteral(":80/a/./b/../Item%1?q=%2#top").arg(i).arg(pick(100));
                break;
            case 2:
                url = host + QStringLiteral("/path/%1").arg(i);
                break;
            case 3:
                // QString::arg fills the lowest-numbered marker, here %1. "%7E" also counts as a
                // marker, number 7, and survives only because there is no second arg call on this
                // string.
                url = QStringLiteral("https://user@") + host + QStringLiteral("/caf%c3%a9/%7Euser/page %1").arg(i);
                break;
            default:
                url = QStringLiteral("https://") + host + QStringLiteral("/blog/2024/%1/post-%2").arg(pick(12)).arg(i);
                break;
            }
            const Instant created = Instant::fromUtc(2020, 1, 1).plusSeconds(pick(100000000));
            Link link;
            // The index at the end keeps ids unique even when two random prefixes are equal. The
            // prefix is eight hex digits padded with zeros, so id order does not follow list
            // order.
            link.id = QStringLiteral("%1").arg(rng(), 8, 16, QLatin1Char('0')) + QStringLiteral("-%1").arg(i);
            link.categoryId = QStringLiteral("cat");
            link.title = title;
            link.url = url;
            link.createdAt = created;
            link.updatedAt = created.plusSeconds(pick(1000000));
            // pick(3) is zero for about a third of the links, which stay without an opening time,
            // so the sort by dateOpened also meets unset values.
            if (pick(3))
                link.lastOpenedAt = created.plusSeconds(pick(5000000));
            links.push_back(link);
            urls.push_back(url);
        }
        keys.reserve(size_t(kLinks));
        for (const Link &l : links)
            keys.push_back(toFullLowerCase(l.title));
    }
};

const Fixture &fixture()
{
    // Built on the first call and kept until the program ends; later calls return the same object.
    static const Fixture f;
    return f;
}

void BM_StdSortKeysBaseline(benchmark::State &state)
{
    const auto &f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        // std::sort works in place, so each iteration needs a fresh unsorted copy; otherwise the
        // second one would sort sorted keys.
        std::vector<QString> keys = f.keys;
        state.ResumeTiming();
        std::sort(keys.begin(), keys.end());
        benchmark::DoNotOptimize(keys.data());
    }
    state.SetItemsProcessed(state.iterations() * kLinks);
}
BENCHMARK(BM_StdSortKeysBaseline)->Unit(benchmark::kMillisecond);

void BM_SortLinks(benchmark::State &state)
{
    const auto &f = fixture();
    // The arguments arrive as plain integers, the field first and the direction second, in the
    // order of the Args calls below.
    const SortOption option{SortField(state.range(0)), SortDirection(state.range(1))};
    for (auto _ : state) {
        QList<Link> sorted = sortLinks(f.links, option);
        benchmark::DoNotOptimize(sorted.data());
    }
    state.SetItemsProcessed(state.iterations() * kLinks);
    state.SetLabel(encodeSortOption(option).toStdString());
}
BENCHMARK(BM_SortLinks)
    ->Args({int(SortField::name), int(SortDirection::ascending)})
    ->Args({int(SortField::dateOpened), int(SortDirection::descending)})
    ->Unit(benchmark::kMillisecond);

void BM_GroupLinksByHost(benchmark::State &state)
{
    const auto &f = fixture();
    for (auto _ : state) {
        GroupedLinks grouped = groupLinks(f.links, GroupingOption::host);
        benchmark::DoNotOptimize(grouped.rowCount());
    }
    state.SetItemsProcessed(state.iterations() * kLinks);
}
BENCHMARK(BM_GroupLinksByHost)->Unit(benchmark::kMillisecond);

void BM_NormalizeUrls(benchmark::State &state)
{
    const auto &f = fixture();
    for (auto _ : state) {
        // Adding up the sizes uses each result, so the compiler cannot drop the normalising.
        qsizetype total = 0;
        for (const QString &url : f.urls)
            total += UrlNormalizer::normalize(url).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kLinks);
}
BENCHMARK(BM_NormalizeUrls)->Unit(benchmark::kMillisecond);


} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    fixture(); // build the library before any timing
    // The two BM_SortLinks cases differ only in the arguments appended to their names, so a key
    // without them could not tell the two apart.
    RatioReporter reporter(RatioReporter::Key::FullName);
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const auto baseline = reporter.times.find("BM_StdSortKeysBaseline");
    // The entry is absent when a command-line filter leaves the baseline out, and a zero time
    // cannot be a divisor. With a baseline of 40 ms, a case of 60 ms prints as 1.50x.
    if (baseline != reporter.times.end() && baseline->second.real > 0 && baseline->second.cpu > 0) {
        // CPU time is the steadier figure on a shared machine; both are shown.
        const auto &base = baseline->second;
        std::printf("\nMultiples of the std::sort baseline (real %.2f ms, CPU %.2f ms):\n", base.real, base.cpu);
        for (const auto &[name, t] : reporter.times) {
            if (name != baseline->first)
                std::printf("  %-28s real %8.2f ms %5.2fx   CPU %8.2f ms %5.2fx\n", name.c_str(), t.real,
                            t.real / base.real, t.cpu, t.cpu / base.cpu);
        }
    }
    benchmark::Shutdown();
    return 0;
}
