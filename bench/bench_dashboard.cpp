// Opening the dashboard on a 100,000-link library: the time until its model
// holds the first full content (statistics, the three usage strips and the
// first favourites, sorted) against the same store queries alone, run side
// by side and released after each run. After the runs the model figure is
// printed as a multiple of the store figure (target <= 1.5).
//
// BM_Open_* time one opening of a link (its open count and last-opened time
// written) while the dashboard is shown, until every card has its new
// content, against the same write with only the store queries observed.
// The deliveries of each observed query per opening are counted and printed:
// one re-query per observed list is the target.

#include "library_generator.h"
#include "ratio_reporter.h"

#include "core/platform/process_memory.h"
#include "core/utils/clock.h"
#include "features/categories/data/category_repository_sqlite.h"
#include "features/dashboard/presentation/dashboard_model.h"
#include "features/links/data/link_repository_sqlite.h"
#include "features/settings/data/settings_repository.h"
#include "features/view_preferences/application/view_preferences_controller.h"
#include "features/view_preferences/data/view_preference_repository.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

BenchLibrary::LibraryFile *g_file = nullptr;

struct Store {
    AppDatabase db;
    LinkRepositorySqlite links;
    CategoryRepositorySqlite categories;
    SettingsRepositorySqlite settings;
    ViewPreferenceRepositorySqlite viewStore;
    ViewPreferencesController preferences;
    explicit Store(const QString &file)
        : db([file] { return file; }), links(db), categories(db), settings(db), viewStore(db),
          preferences(settings, viewStore)
    {
    }
    DashboardServices services() { return {&links, &categories, &preferences}; }
};

std::unique_ptr<Store> g_store;

void awaitVoid(QCoro::Task<> task)
{
    bool done = false;
    auto run = [&]() -> QCoro::Task<> {
        co_await task;
        done = true;
    };
    auto running = run();
    BenchLibrary::spinUntil([&] { return done; });
}

void dropReleased()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The dashboard's store queries, as its model subscribes to them.
struct StoreQueries {
    LiveLinks recent;
    LiveLinks mostUsed;
    LiveCategories recentCategories;
    LiveLinks favorites;
    LiveCategoryCount categoryCount;
    LiveCount linkCount;
    LiveCount favoriteCount;
    explicit StoreQueries(Store &s)
        : recent(s.links.watchRecentlyOpened(12)), mostUsed(s.links.watchMostUsed(12)),
          recentCategories(s.categories.watchRecentlyOpened(12)), favorites(s.links.watchFavorites()),
          categoryCount(s.categories.watchActiveCount()), linkCount(s.links.watchActiveCount()),
          favoriteCount(s.links.watchFavoriteCount())
    {
    }
    QList<LiveQueryBase *> all() const
    {
        return {recent.get(), mostUsed.get(), recentCategories.get(), favorites.get(),
                categoryCount.get(), linkCount.get(), favoriteCount.get()};
    }
    static QStringList names()
    {
        return {"recently opened", "most used", "recent categories", "favourites",
                "category count", "link count", "favourite count"};
    }
    bool delivered() const
    {
        for (const LiveQueryBase *q : all())
            if (q->deliveries() == 0)
                return false;
        return true;
    }
    QList<quint64> deliveries() const
    {
        QList<quint64> out;
        for (const LiveQueryBase *q : all())
            out.append(q->deliveries());
        return out;
    }
};

void BM_Fill_Store(benchmark::State &state)
{
    Store &s = *g_store;
    for (auto _ : state) {
        auto queries = std::make_unique<StoreQueries>(s);
        BenchLibrary::spinUntil([&] { return queries->delivered(); });
        queries.reset();
        dropReleased();
    }
}
BENCHMARK(BM_Fill_Store)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_Fill_Dashboard(benchmark::State &state)
{
    Store &s = *g_store;
    int favorites = 0;
    for (auto _ : state) {
        auto model = std::make_unique<DashboardModel>(s.services());
        BenchLibrary::spinUntil([&] { return model->filled(); });
        favorites = model->favorites()->count();
        model.reset();
        dropReleased();
    }
    state.counters["favoriteRows"] = favorites;
}
BENCHMARK(BM_Fill_Dashboard)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// Active links the openings go through in turn.
QList<Link> g_openable;
int g_nextOpen = 0;

// Writes one opening of the next link as the link service does.
void openOne(Store &s)
{
    Link &link = g_openable[g_nextOpen++ % g_openable.size()];
    link = link.withOpenCount(link.openCount + 1).withLastOpenedAt(systemUtcNow());
    awaitVoid(s.links.upsert(link));
}

// Deliveries per observed query for the last opening (printed after the runs).
QList<quint64> g_storeDeliveries;
QList<quint64> g_dashboardDeliveries;

void BM_Open_Store(benchmark::State &state)
{
    Store &s = *g_store;
    StoreQueries queries(s);
    BenchLibrary::spinUntil([&] { return queries.delivered(); });
    for (auto _ : state) {
        const QList<quint64> before = queries.deliveries();
        openOne(s);
        // Every query over the links table runs again.
        BenchLibrary::spinUntil([&] {
            const QList<quint64> now = queries.deliveries();
            return now[0] > before[0] && now[1] > before[1] && now[3] > before[3] && now[5] > before[5] &&
                   now[6] > before[6];
        });
        dropReleased();
        const QList<quint64> after = queries.deliveries();
        g_storeDeliveries.clear();
        for (int i = 0; i < after.size(); ++i)
            g_storeDeliveries.append(after[i] - before[i]);
    }
}
BENCHMARK(BM_Open_Store)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_Open_Dashboard(benchmark::State &state)
{
    Store &s = *g_store;
    DashboardModel model(s.services());
    BenchLibrary::spinUntil([&] { return model.filled(); });
    // The same queries, shared by key with the model's: their deliveries are
    // the model's re-queries.
    StoreQueries queries(s);
    // The opened link always comes first in the recent strip, so that strip
    // changes on every opening (the most used one only when it climbs in).
    int recentChanges = 0;
    QObject::connect(model.recentLinks(), &QAbstractItemModel::rowsMoved, [&recentChanges] { ++recentChanges; });
    QObject::connect(model.recentLinks(), &QAbstractItemModel::rowsInserted, [&recentChanges] { ++recentChanges; });
    int statsChanges = 0;
    QObject::connect(&model, &DashboardModel::statsChanged, [&] { ++statsChanges; });
    for (auto _ : state) {
        const QList<quint64> before = queries.deliveries();
        const int recentBefore = recentChanges;
        const int statsBefore = statsChanges;
        openOne(s);
        BenchLibrary::spinUntil([&] {
            const QList<quint64> now = queries.deliveries();
            return recentChanges > recentBefore && statsChanges > statsBefore && now[1] > before[1] &&
                   now[3] > before[3] && now[5] > before[5] && now[6] > before[6];
        });
        dropReleased();
        const QList<quint64> after = queries.deliveries();
        g_dashboardDeliveries.clear();
        for (int i = 0; i < after.size(); ++i)
            g_dashboardDeliveries.append(after[i] - before[i]);
    }
    if (model.recentLinks()->count() == 0)
        state.SkipWithError("the recently opened strip stayed empty");
}
BENCHMARK(BM_Open_Dashboard)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

} // namespace

int main(int argc, char **argv)
{
    ProcessMemory::keepFreedMemoryForReuse();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchLibrary::Shape shape;
    shape.categories = 2000;
    shape.links = 100000;
    BenchLibrary::LibraryFile file(shape);
    g_file = &file;
    for (const Link &l : file.data.links)
        if (l.isActive() && g_openable.size() < 1000)
            g_openable.append(l);
    if (g_openable.isEmpty())
        throw std::runtime_error("the library has no active link");
    g_store = std::make_unique<Store>(file.path);
    awaitVoid(g_store->preferences.ensureLoaded());

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nDashboard time as a multiple of its store queries alone (target <= 1.5):\n");
    reporter.printRatio("first full content", "BM_Fill_Dashboard", "BM_Fill_Store");
    reporter.printRatio("one opening", "BM_Open_Dashboard", "BM_Open_Store");

    const QStringList names = StoreQueries::names();
    const auto printDeliveries = [&](const char *label, const QList<quint64> &counts) {
        if (counts.isEmpty())
            return;
        std::printf("\nDeliveries per observed query for one opening (%s):\n", label);
        for (int i = 0; i < counts.size() && i < names.size(); ++i)
            std::printf("  %-20s %llu\n", qPrintable(names[i]), static_cast<unsigned long long>(counts[i]));
    };
    printDeliveries("store queries alone", g_storeDeliveries);
    printDeliveries("dashboard shown", g_dashboardDeliveries);
    g_store.reset();
    QCoreApplication::processEvents();
    benchmark::Shutdown();
    return 0;
}
