// Opening a category of 5,000 links: the time until the grouped link list's
// rows model holds its first rows (subscription, query, mapping, sorting,
// grouping and the rows themselves) against the store's observed query alone
// on the same library. After the runs the rows figures are printed as a
// multiple of the store figure (target <= 1.5).
//
// BM_Edit_* time one link's rewrite while the 5,000-row list is open, until
// the rows model has applied it, against the same write and refresh with
// only the store's list open.

#include "library_generator.h"
#include "ratio_reporter.h"

#include "features/links/domain/link_grouping.h"
#include "features/categories/presentation/grouped_link_rows_model.h"
#include "features/links/application/sorted_category_links.h"
#include "features/links/data/link_repository_sqlite.h"
#include "features/settings/data/settings_repository.h"
#include "features/view_preferences/application/view_preferences_controller.h"
#include "features/view_preferences/data/view_preference_repository.h"
#include "core/platform/process_memory.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdio>
#include <stdexcept>
#include <map>
#include <memory>

namespace {

BenchLibrary::LibraryFile *g_file = nullptr;

struct Store {
    AppDatabase db;
    LinkRepositorySqlite links;
    SettingsRepositorySqlite settings;
    ViewPreferenceRepositorySqlite viewStore;
    ViewPreferencesController preferences;
    explicit Store(const QString &file)
        : db([file] { return file; }), links(db), settings(db), viewStore(db), preferences(settings, viewStore)
    {
    }
};

std::unique_ptr<Store> g_store;

using BenchLibrary::awaitVoid;

void dropReleased()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void setGrouping(GroupingOption option)
{
    awaitVoid(g_store->preferences.setGrouping("category:" + g_file->data.bigCategoryId, option));
}

void BM_OpenCategory_Store(benchmark::State &state)
{
    Store &s = *g_store;
    qsizetype rows = 0;
    for (auto _ : state) {
        LiveLinks live = s.links.watchInCategory(g_file->data.bigCategoryId);
        BenchLibrary::spinUntil([&] { return live->deliveries() > 0; });
        rows = live->value()->size();
        live.reset();
        dropReleased();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_OpenCategory_Store)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void openRows(benchmark::State &state, GroupingOption grouping)
{
    Store &s = *g_store;
    setGrouping(grouping);
    int rows = 0;
    for (auto _ : state) {
        auto sorted = std::make_shared<SortedCategoryLinks>(s.links, s.preferences, g_file->data.bigCategoryId);
        GroupedLinkRowsModel model(sorted);
        BenchLibrary::spinUntil([&] { return model.rowCount() > 0; });
        rows = model.rowCount();
        sorted.reset();
    }
    dropReleased();
    setGrouping(GroupingOption::none);
    state.counters["rows"] = double(rows);
}

void BM_OpenCategory_Rows(benchmark::State &state)
{
    openRows(state, GroupingOption::none);
}
BENCHMARK(BM_OpenCategory_Rows)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_OpenCategoryByHost_Rows(benchmark::State &state)
{
    openRows(state, GroupingOption::host);
}
BENCHMARK(BM_OpenCategoryByHost_Rows)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// One of the big category's active links with a description never written
// before (the counter runs across all runs), so the shown list really changes.
qint64 g_edits = 0;

Link rewrittenLink()
{
    const qint64 n = g_edits++;
    for (const Link &l : g_file->data.links)
        if (l.categoryId == g_file->data.bigCategoryId && l.isActive())
            return l.withDescription(QStringLiteral("edit %1").arg(n));
    throw std::runtime_error("the big category has no active link");
}

void BM_Edit_Store(benchmark::State &state)
{
    Store &s = *g_store;
    LiveLinks live = s.links.watchInCategory(g_file->data.bigCategoryId);
    BenchLibrary::spinUntil([&] { return live->deliveries() > 0; });
    for (auto _ : state) {
        const quint64 before = live->deliveries();
        awaitVoid(s.links.upsert(rewrittenLink()));
        BenchLibrary::spinUntil([&] { return live->deliveries() > before; });
    }
}
BENCHMARK(BM_Edit_Store)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_Edit_Rows(benchmark::State &state)
{
    Store &s = *g_store;
    auto sorted = std::make_shared<SortedCategoryLinks>(s.links, s.preferences, g_file->data.bigCategoryId);
    GroupedLinkRowsModel model(sorted);
    BenchLibrary::spinUntil([&] { return model.rowCount() > 0; });
    int changed = 0;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&] { ++changed; });
    int resets = 0;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });
    for (auto _ : state) {
        const int before = changed;
        awaitVoid(s.links.upsert(rewrittenLink()));
        BenchLibrary::spinUntil([&] { return changed > before; });
    }
    if (resets > 0)
        state.SkipWithError("an edit rebuilt the whole list");
    state.counters["rows"] = double(model.rowCount());
}
BENCHMARK(BM_Edit_Rows)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();


} // namespace

int main(int argc, char **argv)
{
    ProcessMemory::keepFreedMemoryForReuse();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Only the big category matters here; the rest of the library stays small.
    BenchLibrary::Shape shape;
    shape.categories = 200;
    shape.links = 20000;
    BenchLibrary::LibraryFile file(shape);
    g_file = &file;
    g_store = std::make_unique<Store>(file.path);
    awaitVoid(g_store->preferences.ensureLoaded());

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nRows model time as a multiple of the store query alone (target <= 1.5):\n");
    reporter.printRatio("open, ungrouped", "BM_OpenCategory_Rows", "BM_OpenCategory_Store");
    reporter.printRatio("open, grouped by host", "BM_OpenCategoryByHost_Rows", "BM_OpenCategory_Store");
    reporter.printRatio("one edit", "BM_Edit_Rows", "BM_Edit_Store");
    g_store.reset();
    QCoreApplication::processEvents();
    benchmark::Shutdown();
    return 0;
}
