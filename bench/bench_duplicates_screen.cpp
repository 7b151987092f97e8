// The duplicates screen over a generated library of 100,000 links in 2,000
// categories, one link in ten a copy of the link before it (its address
// written with a fragment, so only normalisation finds it).
//
// Report: from the screen's refresh to the first cards it draws, against the
// two store reads the report needs (every live link, every category) awaited
// the same way. Meanwhile a timer on the interface thread ticks every 4 ms;
// the longest gap between its ticks is the longest the window could not
// draw or answer (the grouping runs on a pool thread), beside the same
// figure for the store reads alone.
//
// Grouping: findDuplicates alone over the links in memory, against grouping
// the same links by their address text as stored (no normalisation).

#include "library_generator.h"
#include "ratio_reporter.h"

#include "core/platform/process_memory.h"
#include "features/bulk_actions/application/bulk_action_service.h"
#include "features/categories/data/category_repository_sqlite.h"
#include "features/links/data/link_repository_sqlite.h"
#include "features/organization/domain/duplicate_report.h"
#include "features/organization/presentation/duplicates_screen_controller.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

struct Store {
    AppDatabase db;
    CategoryRepositorySqlite categories;
    LinkRepositorySqlite links;
    BulkActionService bulk;
    explicit Store(const QString &file) : db([file] { return file; }), categories(db), links(db), bulk(db) { }
};
std::unique_ptr<Store> g_store;
QList<Link> g_links;

using BenchLibrary::awaitTask;

// Every tenth link becomes a copy of the one before it.
void makeCopies(const QString &file)
{
    AppDatabase db([file] { return file; });
    auto job = [](SqliteConnection &c) {
        c.exec("UPDATE links SET url = (SELECT p.url FROM links p WHERE p.rowid = links.rowid - 1) || '#again' "
               "WHERE rowid % 10 = 0");
    };
    awaitTask([&]() -> QCoro::Task<bool> {
        co_await db.write(tables(DbTable::Links), std::move(job));
        co_return true;
    }());
}

void readFirstCards(const DuplicateGroupsModel &cards)
{
    const auto roles = cards.roleNames().keys();
    const int n = std::min(cards.count(), 10);
    for (int i = 0; i < n; ++i)
        for (int role : roles)
            benchmark::DoNotOptimize(cards.data(cards.index(i), role));
}

// The longest time between two ticks of a 4 ms timer on this thread while
// it runs.
class GapMeter {
public:
    GapMeter()
    {
        m_clock.start();
        m_ticker.setInterval(4);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] {
            const qint64 now = m_clock.elapsed();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
        m_ticker.start();
    }
    qint64 longest() const { return m_longest; }

private:
    QElapsedTimer m_clock;
    QTimer m_ticker;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

void BM_StoreReads(benchmark::State &state)
{
    qsizetype read = 0;
    qint64 longestGap = 0;
    for (auto _ : state) {
        GapMeter gaps;
        const LinkList links = awaitTask(g_store->links.all());
        const CategoryList categories = awaitTask(g_store->categories.all(true));
        read = links.size() + categories.size();
        longestGap = std::max(longestGap, gaps.longest());
    }
    state.counters["records"] = double(read);
    state.counters["longestGapMs"] = double(longestGap);
}
BENCHMARK(BM_StoreReads)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_ReportToCards(benchmark::State &state)
{
    int groups = 0;
    qint64 longestGap = 0;
    for (auto _ : state) {
        DuplicatesScreenController screen({&g_store->links, &g_store->categories, &g_store->bulk});
        GapMeter gaps;
        screen.refresh();
        BenchLibrary::spinUntil([&] { return !screen.busy(); });
        longestGap = std::max(longestGap, gaps.longest());
        if (screen.state() != QLatin1String("groups"))
            state.SkipWithError("the report has no groups");
        readFirstCards(*screen.groups());
        groups = screen.groupCount();
    }
    state.counters["groups"] = double(groups);
    state.counters["longestGapMs"] = double(longestGap);
}
BENCHMARK(BM_ReportToCards)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_FindDuplicates(benchmark::State &state)
{
    int groups = 0;
    for (auto _ : state) {
        const DuplicateReport report = findDuplicates(g_links);
        groups = static_cast<int>(report.acrossCategories.size());
    }
    state.counters["groups"] = double(groups);
}
BENCHMARK(BM_FindDuplicates)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GroupByStoredText(benchmark::State &state)
{
    int groups = 0;
    for (auto _ : state) {
        QHash<QString, QList<const Link *>> byText;
        byText.reserve(g_links.size());
        for (const Link &link : g_links)
            byText[link.url].append(&link);
        groups = 0;
        for (auto it = byText.cbegin(); it != byText.cend(); ++it)
            groups += it->size() > 1 ? 1 : 0;
        benchmark::DoNotOptimize(groups);
    }
    state.counters["groups"] = double(groups);
}
BENCHMARK(BM_GroupByStoredText)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    ProcessMemory::keepFreedMemoryForReuse();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchLibrary::LibraryFile file;
    makeCopies(file.path);
    g_store = std::make_unique<Store>(file.path);
    g_links = awaitTask(g_store->links.all());

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const auto &t = reporter.times;
    if (t.count("BM_ReportToCards") && t.count("BM_StoreReads")) {
        const auto &r = t.at("BM_ReportToCards");
        const auto &s = t.at("BM_StoreReads");
        std::printf("\nRefresh to first cards as a multiple of the store reads alone: real %.2f / %.2f ms = %.2fx\n",
                    r.real, s.real, r.real / s.real);
    }
    if (t.count("BM_FindDuplicates") && t.count("BM_GroupByStoredText")) {
        const auto &f = t.at("BM_FindDuplicates");
        const auto &g = t.at("BM_GroupByStoredText");
        std::printf("findDuplicates as a multiple of grouping by stored text: %.2f / %.2f ms = %.2fx\n", f.real,
                    g.real, f.real / g.real);
    }
    g_store.reset();
    QCoreApplication::processEvents();
    benchmark::Shutdown();
    return 0;
}
