// The trash screen over a generated library of 100,000 links in 2,000
// categories with 20,000 items in the trash (1,000 categories and 19,000
// links, deleted over the last 30 days).
//
// First rows: from opening the screen (its QML made over the library's
// services) to its rows model filled and the delegates of the first rows
// made, against the two observed store queries alone (trashed categories
// and trashed links, first delivery), run the same way. Target: <= 1.5x.
//
// Refresh: one item restored while the screen shows the 20,000: the store
// queries run again and the rows take the change in place.

#include "library_generator.h"
#include "ratio_reporter.h"

#include "core/context/engine_context.h"
#include "core/platform/process_memory.h"
#include "core/theme/theme.h"
#include "features/categories/application/category_service.h"
#include "features/categories/data/category_repository_sqlite.h"
#include "features/links/application/link_service.h"
#include "features/links/data/link_repository_sqlite.h"
#include "features/trash/application/trash_service.h"
#include "features/trash/presentation/trash_context.h"
#include "features/trash/presentation/trash_screen_model.h"
#include "features/view_preferences/data/view_preference_repository.h"
#include "core/utils/clock.h"
#include "core/utils/ids.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>

#include <cstdio>
#include <memory>

namespace {

// Times how long the trash screen takes to show its first rows, compares that with the two live
// queries alone, and times one restore until the rows show it. main prepares the database file
// first, then opens one Store on it and hands its services to the QML engine before a screen is
// created. The benchmarks take only a state argument, so they reach the store and the compiled
// screen through globals that main sets before the runs and clears afterwards. Each one spins
// until the data has arrived, and keeps closing or undoing out of the timing.
constexpr int trashedCategories = 1000;
constexpr int trashedLinks = 19000;
constexpr int firstRows = 12;

// Members are constructed in the order they are declared and destroyed in reverse. The
// repositories take db, and the services take db and the repositories, so db must stay first and
// the services last.
struct Store {
    AppDatabase db;
    CategoryRepositorySqlite categories;
    LinkRepositorySqlite links;
    ViewPreferenceRepositorySqlite prefs;
    CategoryService categoryService;
    LinkService linkService;
    TrashService trash;
    explicit Store(const QString &file)
        : db([file] { return file; }), categories(db), links(db), prefs(db),
          categoryService(db, categories, links, systemUtcNow, uuidV4), linkService(db, links, categories, systemUtcNow, uuidV4),
          trash(db, categories, links, prefs)
    {
    }
    // The result holds the addresses of this object's members, so it is usable only while this
    // Store lives.
    TrashServices services()
    {
        TrashServices s;
        s.trash = &trash;
        s.categories = &categoryService;
        s.links = &linkService;
        s.categoryStore = &categories;
        s.linkStore = &links;
        return s;
    }
};
std::unique_ptr<Store> g_store;
QQmlEngine *g_engine = nullptr;
QQmlComponent *g_screen = nullptr;

// Puts exactly the wanted numbers of categories and links in the trash,
// deleted at times spread over the last 30 days.
void fillTrash(const QString &file)
{
    // This database object is local, so it is gone before main opens the Store on the same file.
    AppDatabase db([file] { return file; });
    auto job = [](SqliteConnection &c) {
        const auto count = [&c](const char *sql) {
            auto &st = c.prepare(sql);
            return st.step() ? st.int64(0) : 0;
        };
        // The offset runs from 0 to 2,590,999 seconds, just under the 2,592,000 of 30 days. SQLite
        // calls random() again for each row, so the rows get different times. The text passes
        // through QString::arg, and none of its percent signs is directly followed by a digit, so
        // the later arg calls leave it as it is.
        const char *spread = "strftime('%Y-%m-%dT%H:%M:%fZ', 'now', '-' || (abs(random()) % 2591000) || ' seconds')";
        // Links that the generated library already has in the trash count towards the target, and
        // the second update only tops them up: with 4,000 present, the limit becomes 15,000. There
        // must be no more than trashedLinks of them, because SQLite reads a negative LIMIT as no
        // limit.
        const qint64 links = count("SELECT COUNT(*) FROM links WHERE deleted_at IS NOT NULL");
        c.exec(QStringLiteral("UPDATE links SET deleted_at = %1 WHERE deleted_at IS NOT NULL").arg(spread).toUtf8().constData());
        c.exec(QStringLiteral("UPDATE links SET deleted_at = %1 WHERE rowid IN (SELECT rowid FROM links WHERE "
                              "deleted_at IS NULL ORDER BY rowid DESC LIMIT %2)")
                   .arg(spread)
                   .arg(trashedLinks - links)
                   .toUtf8()
                   .constData());
        c.exec(QStringLiteral("UPDATE categories SET deleted_at = %1 WHERE rowid IN (SELECT rowid FROM categories "
                              "ORDER BY rowid DESC LIMIT %2)")
                   .arg(spread)
                   .arg(trashedCategories)
                   .toUtf8()
                   .constData());
    };
    // The coroutine lambda is a temporary that captures by reference. It lives until the end of
    // this statement, so the task has to be finished by then, which is why it is awaited in the
    // same expression.
    BenchLibrary::awaitTask([&]() -> QCoro::Task<bool> {
        co_await db.write(DbTable::Links | DbTable::Categories, job);
        co_return true;
    }());
}

void BM_TrashStores(benchmark::State &state)
{
    qsizetype shown = 0;
    for (auto _ : state) {
        // Both queries are started before the wait, so the time covers the two together until the
        // slower one has delivered.
        LiveCategories categories = g_store->categories.watchTrashed();
        LiveLinks links = g_store->links.watchTrashed();
        BenchLibrary::spinUntil([&] { return categories->hasValue() && links->hasValue(); });
        shown = categories->value()->size() + links->value()->size();
        // Letting go of the lists is not part of showing them.
        state.PauseTiming();
        // The lists are dropped by hand because the end of the loop body comes after timing has
        // resumed, and their destruction would then be counted.
        categories.reset();
        links.reset();
        state.ResumeTiming();
    }
    state.counters["items"] = double(shown);
}
// By default only the main thread's CPU time is counted. The process-wide figure also includes
// work done on other threads, and real time includes the waiting.
BENCHMARK(BM_TrashStores)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// Opens the screen and waits for its first rows' delegates.
void BM_TrashScreenFirstRows(benchmark::State &state)
{
    int rows = 0;
    for (auto _ : state) {
        std::unique_ptr<QObject> screen(g_screen->create());
        auto *item = qobject_cast<QQuickItem *>(screen.get());
        if (!item) {
            state.SkipWithError("the screen was not made");
            break;
        }
        // Nothing else gives the item a size, since it is not placed in a window. The list needs a
        // visible area to create delegates for.
        item->setSize(QSizeF(1000, 900));
        // "model" and "list" are looked up by name on the QML root object, so renaming either
        // there breaks this benchmark without a compile error.
        auto *model = item->property("model").value<TrashScreenModel *>();
        auto *list = item->property("list").value<QQuickItem *>();
        BenchLibrary::spinUntil([&] { return model->state() == QLatin1String("list"); });
        // Item views normally lay out later, as part of drawing a frame. Forcing it makes the
        // delegates exist by the time itemAtIndex is asked for one.
        QMetaObject::invokeMethod(list, "forceLayout");
        QQuickItem *last = nullptr;
        // The index counts from zero, so 12 asks for the thirteenth row. The call gives null when
        // that row has no delegate yet.
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, last), Q_ARG(int, firstRows));
        if (!last)
            state.SkipWithError("the first rows were not drawn");
        rows = model->rows()->count();
        // Closing the screen is not part of opening it.
        state.PauseTiming();
        screen.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_TrashScreenFirstRows)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// One restore while the 20,000 are shown: the queries run again and the
// rows take the change in place.
void BM_TrashRestoreRefresh(benchmark::State &state)
{
    // The model is used without any QML, and is filled once before the loop, so the timing holds
    // only the restore and the refresh after it.
    TrashScreenModel model(g_store->services());
    BenchLibrary::spinUntil([&] { return model.state() == QLatin1String("list"); });
    for (auto _ : state) {
        const int before = model.linkCount();
        // The last row's id is restored as a link, so that row must be a link and not a category.
        const QString id = model.rows()->data(model.rows()->index(model.rows()->count() - 1),
                                              TrashRowsModel::RecordIdRole).toString();
        BenchLibrary::awaitTask(model.restoreItem(QStringLiteral("link"), id));
        // A finished restore does not yet mean updated rows, so the wait is for the model's own
        // count to drop by one, for example from 19,000 to 18,999.
        BenchLibrary::spinUntil([&] { return model.linkCount() == before - 1; });
        state.PauseTiming();
        // The id is taken by value so that the coroutine keeps its own copy while suspended.
        // Putting the link back gives the next iteration the same count to start from.
        auto trashAgain = [](QString id) -> QCoro::Task<bool> {
            co_await g_store->linkService.deleteToTrash(id);
            co_return true;
        };
        BenchLibrary::awaitTask(trashAgain(id));
        // Waiting here keeps the refresh caused by the undo from running into the next timed
        // restore.
        BenchLibrary::spinUntil([&] { return model.linkCount() == before; });
        state.ResumeTiming();
    }
    // A reset makes views throw away their delegates, so even one turns the result into an error.
    if (model.rows()->resets() != 0)
        state.SkipWithError("the rows were reset");
}
BENCHMARK(BM_TrashRestoreRefresh)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// Returns null when the benchmark has no recorded time, for example because a filter left it out.
// The pointer leads into the reporter's map, so the reporter must outlive it.
const RatioReporter::Times *timesOf(const RatioReporter &reporter, const std::string &name)
{
    const auto it = reporter.times.find(name);
    return it == reporter.times.end() ? nullptr : &it->second;
}

} // namespace

int main(int argc, char **argv)
{
    ProcessMemory::keepFreedMemoryForReuse();
    // Qt reads these variables while the application object is constructed, so they must be set
    // before it. A platform chosen by the caller is kept, but the rendering backend is always
    // replaced.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The controls style has to be chosen before any QML that imports Qt Quick Controls is loaded.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    Theme theme(nullptr);
    Theme::setInstance(&theme);

    BenchLibrary::LibraryFile file;
    fillTrash(file.path);
    g_store = std::make_unique<Store>(file.path);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    // The screen takes its services from this engine's context, so they must be set before the
    // first create() call.
    EngineContext::obtain<TrashContext>(&engine)->setServices(g_store->services());
    QQmlComponent screen(&engine);
    screen.setData("import Quillbox\nTrashScreen { }\n", QUrl());
    if (screen.isError()) {
        std::fprintf(stderr, "%s\n", qPrintable(screen.errorString()));
        return 1;
    }
    g_engine = &engine;
    g_screen = &screen;

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const auto *s = timesOf(reporter, "BM_TrashStores");
    const auto *f = timesOf(reporter, "BM_TrashScreenFirstRows");
    if (s && f && s->real > 0 && s->cpu > 0)
        std::printf("\nTrash screen's first rows as a multiple of the two store queries alone (target <= 1.5):\n"
                    "  real %8.2f / %8.2f ms = %5.2fx   CPU %8.2f / %8.2f ms = %5.2fx\n",
                    f->real, s->real, f->real / s->real, f->cpu, s->cpu, f->cpu / s->cpu);
    if (const auto *r = timesOf(reporter, "BM_TrashRestoreRefresh"))
        std::printf("One restore among 20,000 trashed items, to the rows updated: %.2f ms\n", r->real);
    g_screen = nullptr;
    g_store.reset();
    // Delivers events that are already queued while the application and the engine still exist.
    QCoreApplication::processEvents();
    // theme is a local of main, so the global pointer is cleared before it goes away.
    Theme::setInstance(nullptr);
    benchmark::Shutdown();
    return 0;
}
