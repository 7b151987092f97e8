// Selecting all 5,000 links of a category and moving them to the Trash, then
// undoing it, on a library of 100,000 links, while the category's list is
// open (as on its screen): from "Select all" until the list shows no link,
// then from Undo until it shows all 5,000 again. The baseline is the same
// change as raw UPDATEs: one transaction of 5,000 row updates to trash them
// and one to bring them back, with the same list open and followed. Target:
// at most 2x the baseline.
//
// While the action runs, a 16 ms timer on the interface thread notes its
// longest gap: the database work happens on the worker, so the window keeps
// drawing frames (the gap is printed next to the ratio).

#include "library_generator.h"
#include "ratio_reporter.h"

#include "core/platform/process_memory.h"
#include "core/utils/clock.h"
#include "features/bulk_actions/application/bulk_action_service.h"
#include "features/bulk_actions/application/selection_controller.h"
#include "features/categories/presentation/grouped_link_rows_model.h"
#include "features/links/application/sorted_category_links.h"
#include "features/links/data/link_repository_sqlite.h"
#include "features/settings/data/settings_repository.h"
#include "features/view_preferences/application/view_preferences_controller.h"
#include "features/view_preferences/data/view_preference_repository.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

BenchLibrary::LibraryFile *g_file = nullptr;

struct Store {
    AppDatabase db;
    LinkRepositorySqlite links;
    SettingsRepositorySqlite settings;
    ViewPreferenceRepositorySqlite viewStore;
    ViewPreferencesController preferences;
    BulkActionService bulk;
    explicit Store(const QString &file)
        : db([file] { return file; }), links(db), settings(db), viewStore(db), preferences(settings, viewStore),
          bulk(db)
    {
    }
};
std::unique_ptr<Store> g_store;
QStringList g_ids; // the big category's active links

using BenchLibrary::awaitVoid;

// The longest stretch the interface thread spent without serving a 16 ms
// timer, while it was running.
struct FrameWatch {
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    FrameWatch()
    {
        timer.setInterval(16);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
        clock.start();
        timer.start();
    }
    void stop()
    {
        longest = std::max(longest, clock.elapsed() - last);
        timer.stop();
    }
};

// The category's list as its screen keeps it open.
struct OpenList {
    std::shared_ptr<SortedCategoryLinks> sorted;
    std::unique_ptr<GroupedLinkRowsModel> model;
    OpenList()
        : sorted(std::make_shared<SortedCategoryLinks>(g_store->links, g_store->preferences,
                                                       g_file->data.bigCategoryId)),
          model(std::make_unique<GroupedLinkRowsModel>(sorted))
    {
        BenchLibrary::spinUntil([&] { return model->rowCount() == g_ids.size(); });
    }
};

void setTrashed(SqliteConnection &c, bool trashed)
{
    const Instant now = systemUtcNow();
    auto &st = c.prepare("UPDATE links SET deleted_at = ?1, updated_at = ?2 WHERE id = ?3");
    for (const QString &id : g_ids) {
        st.reset();
        if (trashed)
            st.bind(1, now);
        else
            st.bindNull(1);
        st.bind(2, now);
        st.bind(3, id);
        st.exec();
    }
}

QCoro::Task<> rawUpdates(Store &s, bool trashed)
{
    auto writing = s.db.write(DbTables(DbTable::Links), [trashed](SqliteConnection &c) { setTrashed(c, trashed); });
    co_await writing;
}

void BM_TrashAndBack_RawUpdates(benchmark::State &state)
{
    Store &s = *g_store;
    OpenList list;
    for (auto _ : state) {
        awaitVoid(rawUpdates(s, true));
        BenchLibrary::spinUntil([&] { return list.model->rowCount() == 0; });
        awaitVoid(rawUpdates(s, false));
        BenchLibrary::spinUntil([&] { return list.model->rowCount() == g_ids.size(); });
    }
}
BENCHMARK(BM_TrashAndBack_RawUpdates)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

qint64 g_longestGapMs = 0;

void BM_TrashAndBack_Selection(benchmark::State &state)
{
    Store &s = *g_store;
    OpenList list;
    SelectionController selection(QStringLiteral("category:") + g_file->data.bigCategoryId);
    FrameWatch frames;
    for (auto _ : state) {
        selection.selectAll(SelectionKind::link, g_ids);
        const BulkDeletion record = BenchLibrary::awaitTask(s.bulk.deleteLinksToTrash(selection.ids()));
        selection.clear();
        BenchLibrary::spinUntil([&] { return list.model->rowCount() == 0; });
        if (record.linkIds.size() != g_ids.size())
            state.SkipWithError("not every selected link was trashed");
        awaitVoid(s.bulk.undoDelete(record));
        BenchLibrary::spinUntil([&] { return list.model->rowCount() == g_ids.size(); });
    }
    frames.stop();
    g_longestGapMs = frames.longest;
    state.counters["longest_gap_ms"] = double(frames.longest);
}
BENCHMARK(BM_TrashAndBack_Selection)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

} // namespace

int main(int argc, char **argv)
{
    ProcessMemory::keepFreedMemoryForReuse();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchLibrary::LibraryFile file;
    g_file = &file;
    for (const Link &l : file.data.links)
        if (l.categoryId == file.data.bigCategoryId && l.isActive())
            g_ids.append(l.id);
    g_store = std::make_unique<Store>(file.path);
    awaitVoid(g_store->preferences.ensureLoaded());

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nTrash %lld links and undo, as a multiple of the raw UPDATEs (target <= 2):\n",
                static_cast<long long>(g_ids.size()));
    reporter.printRatio("trash and undo", "BM_TrashAndBack_Selection", "BM_TrashAndBack_RawUpdates");
    std::printf("  longest stretch without a frame on the interface thread: %lld ms\n",
                static_cast<long long>(g_longestGapMs));
    g_store.reset();
    QCoreApplication::processEvents();
    benchmark::Shutdown();
    return 0;
}
