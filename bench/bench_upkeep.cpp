// Library upkeep at scale.
//  - findDuplicates over 100,000 links of which 5 % repeat an earlier address
//    (in another spelling), against normalising the same URLs alone: the
//    grouping, sorting and splitting on top of normalisation should cost a
//    small fraction of it.
//  - the bulk delete of a category subtree holding 20,000 links in one
//    transaction through BulkActionService, against a raw SQLite UPDATE of
//    the same rows in one transaction on a separate file of the same shape.
// After the runs, each pair's ratio is printed.

#include "core/utils/url_normalizer.h"
#include "features/bulk_actions/application/bulk_action_service.h"
#include "features/categories/data/category_repository_sqlite.h"
#include "features/links/data/link_repository_sqlite.h"
#include "features/organization/domain/duplicate_report.h"
#include "core/platform/process_memory.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <random>
#include <stdexcept>

namespace {

// Measures two pairs of operations and prints one ratio for each. The first pair, duplicate search
// and plain normalising, reads the same static list of links. The second pair, a bulk delete
// through the service and a raw SQLite update, gives each side its own temporary database of equal
// shape and undoes the deletion before each timed pass. The reporter stores each run's time in a
// global map while the benchmarks run, and main reads that map only after they have finished.
constexpr int kLinks = 100000;
constexpr int kSubtreeLinks = 20000;

// Keyed by the full benchmark name. The values are real time per iteration in the unit chosen at
// registration, milliseconds here, so the two sides of a ratio must be registered with the same
// unit.
std::map<std::string, double> g_seconds;

QList<Link> makeLinks()
{
    // A fixed seed makes the categories and the repeated addresses the same on each run.
    std::mt19937 rng(7);
    QList<Link> links;
    links.reserve(kLinks);
    const Instant base = Instant::fromUtc(2024, 1, 1);
    for (int i = 0; i < kLinks; ++i) {
        Link l;
        l.id = QStringLiteral("l%1").arg(i);
        l.categoryId = QStringLiteral("c%1").arg(rng() % 500);
        l.title = QStringLiteral("Title %1").arg(i);
        l.createdAt = base.plusSeconds(i);
        l.updatedAt = l.createdAt;
        // Picks the indexes 20, 40 and so on up to 99,980, which makes 4,999 links. Index 0 is
        // left out because nothing comes before it, and the modulo by i below would divide by
        // zero.
        if (i > 0 && i % 20 == 0) {
            // A copy of an earlier address, written differently.
            const int earlier = int(rng() % unsigned(i));
            // The host number must be derived with the same % 4000 as in the other branch, or the
            // copy would point at another host. For an earlier index of 4007, both spellings give
            // site7 and path/4007.
            l.url = QStringLiteral("HTTPS://www.site%1.example/path/%2/#frag").arg(earlier % 4000).arg(earlier);
        } else {
            l.url = QStringLiteral("https://site%1.example/path/%2").arg(i % 4000).arg(i);
        }
        links.push_back(l);
    }
    return links;
}

const QList<Link> &links()
{
    static const QList<Link> all = makeLinks();
    return all;
}

void BM_NormalizeOnly(benchmark::State &state)
{
    // The list is fetched before the loop, so building it on first use is not timed.
    const auto &all = links();
    for (auto _ : state) {
        for (const Link &l : all)
            benchmark::DoNotOptimize(UrlNormalizer::normalize(l.url));
    }
    state.SetItemsProcessed(state.iterations() * all.size());
}

void BM_FindDuplicates(benchmark::State &state)
{
    const auto &all = links();
    std::size_t groups = 0;
    for (auto _ : state) {
        DuplicateReport report = findDuplicates(all);
        groups = static_cast<std::size_t>(report.acrossCategories.size());
        benchmark::DoNotOptimize(report);
    }
    state.counters["groups"] = static_cast<double>(groups);
    state.SetItemsProcessed(state.iterations() * all.size());
}

// Runs a coroutine task to its end from ordinary code, then returns its value or throws its
// exception in the caller. T cannot be void because the value is kept in an optional, so callers
// wrap tasks without a useful result in a small coroutine that returns true.
template <class T>
T awaitTask(QCoro::Task<T> task)
{
    // A blocking event loop rather than a polling one, so the wait does not
    // take CPU from the database worker.
    std::optional<T> result;
    std::exception_ptr error;
    bool done = false;
    QEventLoop loop;
    auto runner = [&]() -> QCoro::Task<> {
        try {
            result = co_await task;
        } catch (...) {
            // The exception is carried out of the coroutine by hand, so that the loop is still
            // told to quit and the caller gets the error after the wait.
            error = std::current_exception();
        }
        done = true;
        loop.quit();
    };
    auto running = runner();
    // A QCoro task starts running at once and may finish before this line. Its quit() then came
    // before the loop was started and had no effect, so calling exec() would wait forever.
    if (!done)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
    // With no error recorded, the co_await has completed and the optional holds a value.
    return std::move(*result);
}

// A root with 3 levels of subcategories (1 + 4 + 16 + 64 = 85 categories)
// holding 20,000 links spread over them, plus an unrelated category.
struct Subtree {
    // The directory and the database in it are removed when this object is destroyed. Users
    // declare the Subtree before their own database object, so that the database closes first.
    QTemporaryDir dir;
    QString path;
    QStringList categoryIds;

    Subtree()
    {
        path = dir.filePath(QStringLiteral("quill_keeper.sqlite"));
        // Used only to fill the file. It is closed when the constructor ends, and each benchmark
        // then opens its own connection.
        AppDatabase db([p = path] { return p; });
        CategoryRepositorySqlite categories(db);
        LinkRepositorySqlite linkStore(db);
        const Instant t = Instant::fromUtc(2024, 1, 1);
        CategoryList cats;
        // Records a category both for storing and in categoryIds, which later spreads the links
        // and builds the raw update's id list.
        auto add = [&](const QString &id, std::optional<QString> parent) {
            Category c;
            c.id = id;
            c.parentId = std::move(parent);
            c.name = id;
            c.createdAt = t;
            c.updatedAt = t;
            cats.push_back(c);
            categoryIds.push_back(id);
        };
        add(QStringLiteral("root"), std::nullopt);
        QStringList level{QStringLiteral("root")};
        // Each pass gives every category of the current level four children and then moves down to
        // them, so the level grows from 1 to 4, 16 and 64. An id spells its path, such as
        // root.2.1, and parents enter the list before their children.
        for (int depth = 0; depth < 3; ++depth) {
            QStringList next;
            for (const QString &parent : level) {
                for (int k = 0; k < 4; ++k) {
                    const QString id = parent + u'.' + QString::number(k);
                    add(id, parent);
                    next.push_back(id);
                }
            }
            level = next;
        }
        // Stored directly instead of through add(), so it stays out of categoryIds and neither
        // receives subtree links nor appears in the raw update.
        Category other;
        other.id = QStringLiteral("other");
        other.name = other.id;
        other.createdAt = t;
        other.updatedAt = t;
        cats.push_back(other);
        awaitTask([&]() -> QCoro::Task<bool> {
            co_await categories.upsertAll(cats);
            co_return true;
        }());
        LinkList all;
        for (int i = 0; i < kSubtreeLinks; ++i) {
            Link l;
            l.id = QStringLiteral("link-%1").arg(i);
            // Deals the links out in turn: 20,000 over 85 categories gives the first 25 of them
            // 236 links and the other 60 of them 235.
            l.categoryId = categoryIds.at(i % categoryIds.size());
            l.title = QStringLiteral("Link %1").arg(i);
            l.url = QStringLiteral("https://example.com/%1").arg(i);
            l.description = QStringLiteral("Some description text for link %1").arg(i);
            l.createdAt = t;
            l.updatedAt = t;
            all.push_back(l);
        }
        // These rows lie outside the subtree and bring the table to 25,000 links, so the deletes
        // have to select their rows rather than update the whole table.
        for (int i = 0; i < 5000; ++i) {
            Link l;
            l.id = QStringLiteral("outside-%1").arg(i);
            l.categoryId = QStringLiteral("other");
            l.title = l.id;
            l.url = QStringLiteral("https://example.org/%1").arg(i);
            l.createdAt = t;
            l.updatedAt = t;
            all.push_back(l);
        }
        awaitTask([&]() -> QCoro::Task<bool> {
            co_await linkStore.upsertAll(all);
            co_return true;
        }());
        db.drain();
    }

    // Clears the mark on whole tables, which is right because no row of this fixture starts out
    // deleted. The updated_at values are left as the delete set them.
    void restore() const
    {
        exec("UPDATE categories SET deleted_at = NULL; UPDATE links SET deleted_at = NULL;");
    }

    // Opens a connection for this one call. The message is freed and the handle closed before the
    // result is checked, so a throw leaks neither; sqlite3_free accepts null, which is what err
    // stays on success.
    void exec(const QString &sql) const
    {
        sqlite3 *h = nullptr;
        sqlite3_open(path.toUtf8().constData(), &h);
        char *err = nullptr;
        const int rc = sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, &err);
        sqlite3_free(err);
        sqlite3_close(h);
        if (rc != SQLITE_OK)
            throw std::runtime_error("exec failed");
    }
};

void BM_BulkDeleteSubtree(benchmark::State &state)
{
    Subtree tree;
    AppDatabase db([p = tree.path] { return p; });
    BulkActionService service(db);
    std::size_t trashed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // restore() writes through a connection of its own, so db is drained before the second
        // connection touches the file.
        db.drain();
        tree.restore();
        state.ResumeTiming();
        // Only the root id is passed, so finding the descendants is part of the timed work. The
        // raw update gets its 85 ids ready-made.
        const BulkDeletion record = awaitTask(service.deleteCategoriesToTrash({QStringLiteral("root")}));
        trashed = static_cast<std::size_t>(record.count());
    }
    state.counters["records"] = static_cast<double>(trashed);
}

void BM_RawSqliteUpdate(benchmark::State &state)
{
    Subtree tree;
    sqlite3 *h = nullptr;
    sqlite3_open(tree.path.toUtf8().constData(), &h);
    // Gives a quoted list such as 'root','root.0'. The ids go into the SQL text as they are, which
    // works because the fixture's ids contain no quotes.
    const QString ids = u'\'' + tree.categoryIds.join(QStringLiteral("','")) + u'\'';
    // A single arg call replaces both %1 markers with the id list. BEGIN IMMEDIATE takes the write
    // lock at the start, and the two updates share one commit.
    const QByteArray sql =
        QStringLiteral("BEGIN IMMEDIATE;"
                       "UPDATE categories SET deleted_at = '2025-01-01T00:00:00.000Z', "
                       "updated_at = '2025-01-01T00:00:00.000Z' WHERE id IN (%1) AND deleted_at IS NULL;"
                       "UPDATE links SET deleted_at = '2025-01-01T00:00:00.000Z', "
                       "updated_at = '2025-01-01T00:00:00.000Z' WHERE category_id IN (%1) AND deleted_at IS NULL;"
                       "COMMIT;")
            .arg(ids)
            .toUtf8();
    for (auto _ : state) {
        state.PauseTiming();
        // Without this undo, the "deleted_at IS NULL" conditions would match nothing from the
        // second pass on, and the loop would time empty updates.
        sqlite3_exec(h, "UPDATE categories SET deleted_at = NULL; UPDATE links SET deleted_at = NULL;", nullptr,
                     nullptr, nullptr);
        state.ResumeTiming();
        if (sqlite3_exec(h, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError("update failed");
    }
    // sqlite3_changes reports the last UPDATE alone, and COMMIT does not alter it, so a successful
    // run gives 20,000 without the 85 categories.
    state.counters["records"] = static_cast<double>(sqlite3_changes(h)); // links of the last run
    sqlite3_close(h);
}

BENCHMARK(BM_NormalizeOnly)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_FindDuplicates)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_BulkDeleteSubtree)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RawSqliteUpdate)->Unit(benchmark::kMillisecond)->Iterations(5);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs) {
            // A failed run leaves no entry, so printRatio prints nothing for its pair instead of a
            // ratio from a broken run.
            if (!r.error_occurred)
                g_seconds[r.benchmark_name()] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// Prints the time of a divided by the time of b, so 55 ms against 50 ms gives 1.10x. Nothing is
// printed when either one is missing.
void printRatio(const char *label, const std::string &a, const std::string &b)
{
    // Matches on the start of the name because the library appends settings to it, such as the
    // fixed iteration count. The first match in map order wins, so no benchmark name here may be
    // the beginning of another.
    auto find = [](const std::string &prefix) -> double {
        for (const auto &[name, t] : g_seconds) {
            if (name.rfind(prefix, 0) == 0)
                return t;
        }
        return 0;
    };
    const double ta = find(a);
    const double tb = find(b);
    if (ta > 0 && tb > 0)
        std::printf("%s: %.2fx\n", label, ta / tb);
}

} // namespace

int main(int argc, char **argv)
{
    ProcessMemory::keepFreedMemoryForReuse();
    // The event loop in awaitTask needs an application object, so this must exist before the
    // benchmarks run.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatio("findDuplicates / normalise alone", "BM_FindDuplicates", "BM_NormalizeOnly");
    printRatio("bulk delete (service) / raw UPDATE", "BM_BulkDeleteSubtree", "BM_RawSqliteUpdate");
    benchmark::Shutdown();
    return 0;
}
