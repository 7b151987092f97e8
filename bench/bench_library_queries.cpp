// The library's main queries on a generated library of 100,000 links in 2,000
// categories, each timed through the store (sent to the database worker,
// mapped to records and delivered back on this thread, awaited end to end)
// and as the same SQL through the SQLite C API on a second connection to the
// same file, which reads every column of every row and maps nothing. After
// the runs, each store figure is printed as a multiple of its raw twin.
//
// Times are wall time and the CPU time of the whole process (the database
// worker included); on a shared machine the CPU ratio is the steadier one.
// BM_InCategoryRead_Store runs the observed list's statement as a plain read
// job, which separates subscribing from the query and its mapping.
//
// BM_Refresh* time a one-row write while a 5,000-row observed list is open:
// the store's write is awaited until the list's new result has been delivered;
// the raw twin runs the same write and then the same SELECT itself.

#include "library_generator.h"
#include "ratio_reporter.h"

#include "features/links/data/link_repository_sqlite.h"
#include "features/categories/data/category_repository_sqlite.h"
#include "core/platform/process_memory.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>

#include <cstdio>
#include <map>
#include <memory>

namespace {

BenchLibrary::LibraryFile *g_file = nullptr;

const std::string kLinkColumns = LinkRows::columns;
const std::string kSearchSql = "SELECT " + kLinkColumns +
                               " FROM links WHERE deleted_at IS NULL AND (title LIKE ?1 OR url LIKE ?1 OR "
                               "description LIKE ?1) ORDER BY title ASC";
const std::string kCountsSql =
    "SELECT category_id, COUNT(id) FROM links WHERE deleted_at IS NULL GROUP BY category_id";
const std::string kInCategorySql =
    "SELECT " + kLinkColumns + " FROM links WHERE category_id = ?1 AND deleted_at IS NULL ORDER BY title ASC";

// The store side: one database object over the library file for all runs.
struct Store {
    AppDatabase db;
    LinkRepositorySqlite links;
    explicit Store(const QString &file) : db([file] { return file; }), links(db) {}
};

std::unique_ptr<Store> g_store;

Store &store()
{
    return *g_store;
}

using BenchLibrary::awaitTask;

using BenchLibrary::awaitVoid;

// The raw side: a plain connection and statements prepared once. Its one
// write goes through the same row writer as the store's, so both sides write
// exactly the same statement.
struct Raw {
    sqlite3 *db = nullptr;
    std::unique_ptr<SqliteConnection> connection; // owns db
    explicit Raw(const QString &file)
    {
        // Single-threaded use, like the store's own connection: no per-call mutex.
        sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        connection = std::make_unique<SqliteConnection>(db);
    }
    sqlite3_stmt *prepare(const std::string &sql) const
    {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        return st;
    }
};

std::unique_ptr<Raw> g_raw;

Raw &raw()
{
    return *g_raw;
}

// Steps through every row, touching every column as the store's mapping does.
qint64 drain(sqlite3_stmt *st)
{
    qint64 rows = 0;
    qint64 bytes = 0;
    const int columns = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++rows;
        for (int i = 0; i < columns; ++i) {
            if (sqlite3_column_type(st, i) == SQLITE_INTEGER)
                bytes += sqlite3_column_int64(st, i);
            else if (sqlite3_column_text(st, i))
                bytes += sqlite3_column_bytes(st, i);
        }
    }
    sqlite3_reset(st);
    benchmark::DoNotOptimize(bytes);
    return rows;
}

// A released subscription is deleted later; without a running event loop
// (exec) that needs asking for, or every iteration's result would pile up.
void dropReleased()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString searchPattern()
{
    return u'%' + BenchLibrary::searchWord + u'%';
}

// ---- search over 100,000 links ---------------------------------------------

void BM_Search_Store(benchmark::State &state)
{
    Store &s = store();
    qsizetype rows = 0;
    for (auto _ : state) {
        const LinkList found = awaitTask(s.links.search(BenchLibrary::searchWord, false));
        rows = found.size();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_Search_Store)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_Search_Raw(benchmark::State &state)
{
    sqlite3_stmt *st = raw().prepare(kSearchSql);
    const QByteArray pattern = searchPattern().toUtf8();
    qint64 rows = 0;
    for (auto _ : state) {
        sqlite3_bind_text(st, 1, pattern.constData(), int(pattern.size()), SQLITE_STATIC);
        rows = drain(st);
    }
    sqlite3_finalize(st);
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_Search_Raw)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// ---- observed counts by category ---------------------------------------------

// Each iteration subscribes afresh (the query runs on the worker and its map
// is delivered here) and drops the subscription again.
void BM_CountsByCategory_Store(benchmark::State &state)
{
    Store &s = store();
    qsizetype entries = 0;
    for (auto _ : state) {
        LiveCountMap live = s.links.watchCountsByCategory();
        BenchLibrary::spinUntil([&] { return live->deliveries() > 0; });
        entries = live->value()->size();
        live.reset();
        dropReleased();
    }
    state.counters["rows"] = double(entries);
}
BENCHMARK(BM_CountsByCategory_Store)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_CountsByCategory_Raw(benchmark::State &state)
{
    sqlite3_stmt *st = raw().prepare(kCountsSql);
    qint64 rows = 0;
    for (auto _ : state)
        rows = drain(st);
    sqlite3_finalize(st);
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_CountsByCategory_Raw)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// ---- observed links of a 5,000-link category -----------------------------------

void BM_InCategory_Store(benchmark::State &state)
{
    Store &s = store();
    const QString id = g_file->data.bigCategoryId;
    qsizetype rows = 0;
    for (auto _ : state) {
        LiveLinks live = s.links.watchInCategory(id);
        BenchLibrary::spinUntil([&] { return live->deliveries() > 0; });
        rows = live->value()->size();
        live.reset();
        dropReleased();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_InCategory_Store)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The same statement and mapping as a one-off read job, without a
// subscription: separates the cost of subscribing from the query itself.
void BM_InCategoryRead_Store(benchmark::State &state)
{
    Store &s = store();
    const QString id = g_file->data.bigCategoryId;
    qsizetype rows = 0;
    for (auto _ : state) {
        auto job = [id](SqliteConnection &c) { return LinkRepositorySqlite::watchInCategoryQuery(c, id); };
        auto read = [&]() -> QCoro::Task<LinkList> { co_return co_await s.db.read(std::move(job)); };
        rows = awaitTask(read()).size();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_InCategoryRead_Store)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_InCategory_Raw(benchmark::State &state)
{
    sqlite3_stmt *st = raw().prepare(kInCategorySql);
    const QByteArray id = g_file->data.bigCategoryId.toUtf8();
    qint64 rows = 0;
    for (auto _ : state) {
        sqlite3_bind_text(st, 1, id.constData(), int(id.size()), SQLITE_STATIC);
        rows = drain(st);
    }
    sqlite3_finalize(st);
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_InCategory_Raw)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// ---- refresh of a 5,000-row observed list after a one-row write ----------------

// The link rewritten each time: one of the big category's own links, with a
// new update time, so the observed list really changes.
Link rewrittenLink(qint64 n)
{
    Link l = g_file->data.links.first();
    l.updatedAt = l.updatedAt.plusMicros(n + 1);
    return l;
}

void BM_Refresh_Store(benchmark::State &state)
{
    Store &s = store();
    LiveLinks live = s.links.watchInCategory(g_file->data.bigCategoryId);
    BenchLibrary::spinUntil([&] { return live->deliveries() > 0; });
    qint64 n = 0;
    for (auto _ : state) {
        const quint64 before = live->deliveries();
        Link l = rewrittenLink(n++);
        awaitVoid(s.links.upsert(l));
        if (live->deliveries() != before + 1)
            state.SkipWithError("the observed list was not refreshed before the write returned");
    }
    state.counters["rows"] = double(live->value()->size());
}
BENCHMARK(BM_Refresh_Store)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The same write with nothing observed: what the write alone costs.
void BM_OneRowWrite_Store(benchmark::State &state)
{
    Store &s = store();
    qint64 n = 0;
    for (auto _ : state) {
        Link l = rewrittenLink(n++);
        awaitVoid(s.links.upsert(l));
    }
}
BENCHMARK(BM_OneRowWrite_Store)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_Refresh_Raw(benchmark::State &state)
{
    Raw &r = raw();
    sqlite3_stmt *select = r.prepare(kInCategorySql);
    const QByteArray id = g_file->data.bigCategoryId.toUtf8();
    qint64 n = 0;
    qint64 rows = 0;
    for (auto _ : state) {
        // The store's write is a transaction; so is this one.
        const Link l = rewrittenLink(n++);
        try {
            r.connection->transaction([&] { LinkRows::upsert(*r.connection, l); });
        } catch (const std::exception &e) {
            state.SkipWithError(e.what());
            break;
        }
        sqlite3_bind_text(select, 1, id.constData(), int(id.size()), SQLITE_STATIC);
        rows = drain(select);
    }
    sqlite3_finalize(select);
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_Refresh_Raw)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();


} // namespace

int main(int argc, char **argv)
{
    ProcessMemory::keepFreedMemoryForReuse();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // QUILLBOX_BENCH_LINKS shrinks the library for profiling runs under valgrind.
    BenchLibrary::Shape shape;
    if (const int links = qEnvironmentVariableIntValue("QUILLBOX_BENCH_LINKS"); links > shape.bigCategoryLinks)
        shape.links = links;
    BenchLibrary::LibraryFile file(shape); // generated once, before any timing
    g_file = &file;
    g_store = std::make_unique<Store>(file.path);
    g_raw = std::make_unique<Raw>(file.path);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    // The machine is shared, so wall time swings with the load; the process
    // CPU time (worker thread included) is the steadier figure.
    std::printf("\nStore time as a multiple of the raw SQLite time (target <= 1.5):\n");
    for (const char *name : {"Search", "CountsByCategory", "InCategory", "Refresh"}) {
        const auto s = reporter.times.find(std::string("BM_") + name + "_Store");
        const auto r = reporter.times.find(std::string("BM_") + name + "_Raw");
        if (s != reporter.times.end() && r != reporter.times.end() && r->second.real > 0 && r->second.cpu > 0)
            std::printf("  %-17s real %8.2f / %8.2f ms = %5.2fx   CPU %8.2f / %8.2f ms = %5.2fx\n", name,
                        s->second.real, r->second.real, s->second.real / r->second.real, s->second.cpu,
                        r->second.cpu, s->second.cpu / r->second.cpu);
    }
    const auto write = reporter.times.find("BM_OneRowWrite_Store");
    const auto refresh = reporter.times.find("BM_Refresh_Store");
    const auto rawSelect = reporter.times.find("BM_InCategory_Raw");
    if (write != reporter.times.end() && refresh != reporter.times.end() && rawSelect != reporter.times.end()) {
        const double real = refresh->second.real - write->second.real;
        const double cpu = refresh->second.cpu - write->second.cpu;
        std::printf("  refresh alone (write with the list open minus the write alone): real %.2f ms = %.2fx, "
                    "CPU %.2f ms = %.2fx the raw SELECT\n",
                    real, real / rawSelect->second.real, cpu, cpu / rawSelect->second.cpu);
    }
    g_raw.reset();
    g_store.reset();
    QCoreApplication::processEvents();
    benchmark::Shutdown();
    return 0;
}
