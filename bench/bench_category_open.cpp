// Opening a category of 80,000 links in a library of 1,000,000 (set
// QUILLBOX_BENCH_LINKS for another size) as the category screen shows it:
// from nothing to the first screenful of rows drawn by the grouped link
// list (the category's query, sorting, grouping, the rows model and the
// delegates on screen), against the store's observed query alone, run the
// same way and alternated with it.
//
// Then the memory: the process's resident size before the category opens,
// while it is shown, and after it was left again (the list, its model and
// the sorted links released), over several openings. Target: back within
// 32 MB of the size before.

#include "library_generator.h"
#include "ratio_reporter.h"

#include "core/platform/process_memory.h"
#include "core/theme/theme.h"
#include "features/categories/presentation/grouped_link_rows_model.h"
#include "features/links/application/sorted_category_links.h"
#include "features/links/data/link_repository_sqlite.h"
#include "features/settings/data/settings_repository.h"
#include "features/view_preferences/application/view_preferences_controller.h"
#include "features/view_preferences/data/view_preference_repository.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>

#include <cstdio>
#include <memory>

namespace {

constexpr int firstScreenRow = 10;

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
QString g_category;
QQmlComponent *g_list = nullptr;

void dropReleased()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

void BM_OpenCategory_Store(benchmark::State &state)
{
    qsizetype rows = 0;
    for (auto _ : state) {
        LiveLinks live = g_store->links.watchInCategory(g_category);
        BenchLibrary::spinUntil([&] { return live->deliveries() > 0; });
        rows = live->value()->size();
        state.PauseTiming();
        live.reset();
        dropReleased();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_OpenCategory_Store)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The list with its model over the category, shown at 1000 x 800.
struct OpenList {
    std::shared_ptr<SortedCategoryLinks> sorted;
    std::unique_ptr<GroupedLinkRowsModel> model;
    std::unique_ptr<QObject> list;

    OpenList()
        : sorted(std::make_shared<SortedCategoryLinks>(g_store->links, g_store->preferences, g_category)),
          model(std::make_unique<GroupedLinkRowsModel>(sorted))
    {
        QVariantMap initial{{QStringLiteral("rowsModel"), QVariant::fromValue<QObject *>(model.get())}};
        list.reset(g_list->createWithInitialProperties(initial));
        auto *item = qobject_cast<QQuickItem *>(list.get());
        if (!item)
            return;
        item->setSize(QSizeF(1000, 800));
    }
    // The first screenful's rows are made.
    bool shown() const
    {
        auto *item = qobject_cast<QQuickItem *>(list.get());
        if (!item || model->isLoading() || model->rowCount() <= firstScreenRow)
            return false;
        QMetaObject::invokeMethod(item, "forceLayout");
        QQuickItem *row = nullptr;
        QMetaObject::invokeMethod(item, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, firstScreenRow));
        return row != nullptr;
    }
};

void BM_OpenCategory_FirstScreen(benchmark::State &state)
{
    int rows = 0;
    for (auto _ : state) {
        auto open = std::make_unique<OpenList>();
        BenchLibrary::spinUntil([&] { return open->shown(); });
        rows = open->model->rowCount();
        // Leaving the category is not part of opening it.
        state.PauseTiming();
        open.reset();
        dropReleased();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_OpenCategory_FirstScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// Opens, scrolls to the end and leaves the category `times` times; prints
// the resident size before, while shown, and after.
void waitForTrim()
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 1000)
        dropReleased();
}

void measureMemory(int times)
{
    // What writing the library freed goes back first, so that "before" is
    // what the process holds.
    ProcessMemory::giveBackFreedMemorySoon();
    waitForTrim();
    const double before = residentMegabytes();
    double shown = 0;
    for (int i = 0; i < times; ++i) {
        auto open = std::make_unique<OpenList>();
        BenchLibrary::spinUntil([&] { return open->shown(); });
        QMetaObject::invokeMethod(open->list.get(), "positionViewAtEnd");
        dropReleased();
        shown = std::max(shown, residentMegabytes());
        open.reset();
        dropReleased();
    }
    // What the window gives back once the screen is gone (a deferred trim
    // runs from the event loop soon after).
    waitForTrim();
    const double after = residentMegabytes();
    std::printf("\nResident size around opening the category %d times (target: after <= before + 32 MB):\n"
                "  before %8.1f MB   shown %8.1f MB (+%.1f)   after leaving %8.1f MB (+%.1f)\n",
                times, before, shown, shown - before, after, after - before);
}

const RatioReporter::Times *timesOf(const RatioReporter &reporter, const std::string &name)
{
    const auto it = reporter.times.find(name);
    return it == reporter.times.end() ? nullptr : &it->second;
}

} // namespace

int main(int argc, char **argv)
{
    ProcessMemory::keepFreedMemoryForReuse();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    Theme theme(nullptr);
    Theme::setInstance(&theme);

    BenchLibrary::Shape shape;
    shape.links = qEnvironmentVariableIntValue("QUILLBOX_BENCH_LINKS") > 0
                      ? qEnvironmentVariableIntValue("QUILLBOX_BENCH_LINKS")
                      : 1000000;
    shape.bigCategoryLinks = std::min(80000, shape.links / 2);
    std::fprintf(stderr, "Writing a library of %d links (%d in one category)...\n", shape.links,
                 shape.bigCategoryLinks);
    BenchLibrary::LibraryFile file(shape);
    g_category = file.data.bigCategoryId;
    // The generated rows are in the file now; the process keeps none of them.
    file.data.links = {};
    file.data.categories = {};
    g_store = std::make_unique<Store>(file.path);
    BenchLibrary::awaitVoid(g_store->preferences.ensureLoaded());

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent list(&engine);
    list.setData("import Quillbox\nGroupedLinkList { }\n", QUrl());
    if (list.isError()) {
        std::fprintf(stderr, "%s\n", qPrintable(list.errorString()));
        return 1;
    }
    g_list = &list;

    // The memory first, in a process that has not opened the category yet,
    // as the window before the user opens it.
    measureMemory(3);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const auto *s = timesOf(reporter, "BM_OpenCategory_Store");
    const auto *f = timesOf(reporter, "BM_OpenCategory_FirstScreen");
    if (s && f && s->real > 0 && s->cpu > 0)
        std::printf("\nFirst screenful of an %d-link category (target <= 200 ms), and as a multiple of the\n"
                    "store's query alone:\n"
                    "  real %8.2f / %8.2f ms = %5.2fx   CPU %8.2f / %8.2f ms = %5.2fx\n",
                    shape.bigCategoryLinks, f->real, s->real, f->real / s->real, f->cpu, s->cpu, f->cpu / s->cpu);

    g_list = nullptr;
    g_store.reset();
    QCoreApplication::processEvents();
    Theme::setInstance(nullptr);
    benchmark::Shutdown();
    return 0;
}
