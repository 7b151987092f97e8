// The search screen over a generated library of 100,000 links in 2,000
// categories.
//
// Commit: from the commit of a query to the result rows the screen draws
// first (for a large answer, its first rows, shown while the rest is read), through a fresh screen state (so nothing is cached), against the two
// store searches alone (categories, then links) awaited the same way. Two
// queries: the common word of the generated titles (about 1 % of the links)
// and "_", which matches every category and link.
//
// Refine: one keystroke in the refine field over a committed answer of about
// 10,000 links: the refine text changes, the lists are refined, counted and
// filtered, and the rows are replaced. The target is one frame (16 ms).
//
// The search index is built before anything is timed. QUILLBOX_BENCH_LINKS
// sets the size of the library (1000000 for the million-link figures).
//
// Shown: the interface thread's share of showing an answer that has arrived
// (the store searches run on the database worker), for "_".

#include "library_generator.h"
#include "ratio_reporter.h"

#include "core/database/search_index.h"
#include "core/platform/process_memory.h"
#include "features/categories/data/category_repository_sqlite.h"
#include "features/links/data/link_repository_sqlite.h"
#include "features/search/application/search_answers.h"
#include "features/search/application/search_query.h"
#include "features/search/presentation/search_screen_controller.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

BenchLibrary::LibraryFile *g_file = nullptr;

struct Store {
    AppDatabase db;
    CategoryRepositorySqlite categories;
    LinkRepositorySqlite links;
    SearchQuery query;
    explicit Store(const QString &file) : db([file] { return file; }), categories(db), links(db), query(categories, links)
    {
    }
};
std::unique_ptr<Store> g_store;
QString g_refineQuery; // answers about 10,000 links

using BenchLibrary::awaitTask;

QString queryOf(int which)
{
    return which == 0 ? BenchLibrary::searchWord : QStringLiteral("_");
}

// The rows a screen draws first: every field of the first 30 rows.
void readFirstRows(const SearchResultRowsModel &rows)
{
    const auto roles = rows.roleNames().keys();
    const int n = std::min(rows.count(), 30);
    for (int i = 0; i < n; ++i)
        for (int role : roles)
            benchmark::DoNotOptimize(rows.data(rows.index(i), role));
}

void BM_SearchStores(benchmark::State &state)
{
    const QString q = queryOf(static_cast<int>(state.range(0)));
    qsizetype found = 0;
    for (auto _ : state) {
        const CategoryList categories = awaitTask(g_store->categories.search(q, false));
        const LinkList links = awaitTask(g_store->links.search(q, false));
        found = categories.size() + links.size();
    }
    state.counters["results"] = double(found);
}
BENCHMARK(BM_SearchStores)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The first rows of an answer alone (every category, the first links and
// the number of links), as the screen asks for them before the rest.
void BM_SearchStoresFirst(benchmark::State &state)
{
    const QString q = queryOf(static_cast<int>(state.range(0)));
    qint64 found = 0;
    for (auto _ : state) {
        const SearchQuery::First first = awaitTask(g_store->query.runFirst(q, SearchAnswers::firstLinks));
        found = first.results.categories.size() + first.linkTotal;
    }
    state.counters["results"] = double(found);
}
BENCHMARK(BM_SearchStoresFirst)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_SearchCommit(benchmark::State &state)
{
    const QString q = queryOf(static_cast<int>(state.range(0)));
    int found = 0;
    for (auto _ : state) {
        auto answers = std::make_unique<SearchAnswers>(g_store->query);
        auto screen = std::make_unique<SearchScreenController>(*answers, nullptr);
        screen->setQuery(q);
        screen->commit();
        BenchLibrary::spinUntil([&] { return screen->state() != QLatin1String("loading"); });
        if (screen->state() != QLatin1String("results"))
            state.SkipWithError("the search did not answer results");
        readFirstRows(*screen->rows());
        found = screen->allCount();
        // A large answer shows its first rows while the rest is read; the rest
        // is let finish, and the screen closed, untimed: the next commit
        // starts on an idle worker.
        state.PauseTiming();
        BenchLibrary::spinUntil([&] { return screen->complete(); });
        screen.reset();
        answers.reset();
        state.ResumeTiming();
    }
    state.counters["results"] = double(found);
}
BENCHMARK(BM_SearchCommit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// What the interface thread does to show an answer that has arrived: a
// screen commits "_" (every category and link) while another screen holds
// its answer, so only the refining, counting and rows are timed.
void BM_ShowArrivedAnswer(benchmark::State &state)
{
    SearchAnswers answers(g_store->query);
    SearchScreenController holder(answers, nullptr);
    holder.setQuery(QStringLiteral("_"));
    holder.commit();
    BenchLibrary::spinUntil([&] { return holder.state() != QLatin1String("loading"); });
    for (auto _ : state) {
        SearchScreenController screen(answers, nullptr);
        screen.setQuery(QStringLiteral("_"));
        screen.commit();
        readFirstRows(*screen.rows());
    }
    if (answers.computations() != 1)
        state.SkipWithError("the held answer was searched again");
    state.counters["results"] = double(holder.allCount());
}
BENCHMARK(BM_ShowArrivedAnswer)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// One keystroke per iteration, typing and deleting a refine text in turn.
void BM_RefineKeystroke(benchmark::State &state)
{
    SearchAnswers answers(g_store->query);
    SearchScreenController screen(answers, nullptr);
    screen.setQuery(g_refineQuery);
    screen.commit();
    BenchLibrary::spinUntil([&] { return screen.state() != QLatin1String("loading"); });
    const int results = screen.linkCount();
    const QStringList keystrokes{"m", "mo", "mor", "more", "mor", "mo", "m", ""};
    qsizetype k = 0;
    for (auto _ : state) {
        screen.setRefineText(keystrokes.at(k++ % keystrokes.size()));
        readFirstRows(*screen.rows());
    }
    state.counters["results"] = double(results);
}
BENCHMARK(BM_RefineKeystroke)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The figures of the run whose full name starts with `prefix` (the names
// carry the argument and the timing options after it).
const RatioReporter::Times *timesOf(const RatioReporter &reporter, const std::string &prefix)
{
    for (const auto &[name, times] : reporter.times)
        if (name == prefix || name.rfind(prefix + "/", 0) == 0)
            return &times;
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    ProcessMemory::keepFreedMemoryForReuse();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchLibrary::Shape shape;
    if (const int links = qEnvironmentVariableIntValue("QUILLBOX_BENCH_LINKS"); links > shape.bigCategoryLinks)
        shape.links = links;
    BenchLibrary::LibraryFile file(shape);
    g_file = &file;
    g_store = std::make_unique<Store>(file.path);
    // The index is built (and checked) here, before anything is timed: the
    // figures are those of a library whose index is ready, not of one
    // iteration that also built it.
    {
        auto prepare = [](AppDatabase *db) -> QCoro::Task<bool> {
            co_return co_await db->read([](SqliteConnection &c) {
                return c.searchIndex() && c.searchIndex()->prepare(c);
            });
        };
        if (!awaitTask(prepare(&g_store->db))) {
            std::fprintf(stderr, "the search index could not be built\n");
            return 1;
        }
    }
    // Every link's address ends in "/" and its number: "/1" answers the
    // links numbered 1, 10-19, 100-199, ... 10000-19999, about 11,000.
    g_refineQuery = QStringLiteral("/1");

    RatioReporter reporter(RatioReporter::Key::FullName);
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nCommit to drawn rows as a multiple of the two store searches alone (target <= 1.5):\n");
    for (const char *arg : {"0", "1"}) {
        const auto *c = timesOf(reporter, std::string("BM_SearchCommit/") + arg);
        const auto *s = timesOf(reporter, std::string("BM_SearchStores/") + arg);
        if (c && s && s->real > 0 && s->cpu > 0)
            std::printf("  query \"%s\": real %8.2f / %8.2f ms = %5.2fx   CPU %8.2f / %8.2f ms = %5.2fx\n",
                        qPrintable(queryOf(std::atoi(arg))), c->real, s->real, c->real / s->real, c->cpu, s->cpu,
                        c->cpu / s->cpu);
    }
    if (const auto *shown = timesOf(reporter, "BM_ShowArrivedAnswer"))
        std::printf("Interface thread showing the arrived answer of \"_\": %.2f ms\n", shown->real);
    if (const auto *refine = timesOf(reporter, "BM_RefineKeystroke"))
        std::printf("Refine keystroke over the answer of \"%s\": %.2f ms (target <= 16 ms)\n", qPrintable(g_refineQuery),
                    refine->real);
    g_store.reset();
    QCoreApplication::processEvents();
    benchmark::Shutdown();
    return 0;
}
