// Merging a group of 50 copies of one address into one link, on a library
// of 10,000 links: the merge service reads the copies, folds them and writes
// the keeper and the 49 trashed copies in one transaction. The baseline is
// the same change as raw statements: one transaction of 50 prepared UPDATEs
// (the keeper's folded columns, then deleted_at and updated_at of each
// other copy) with the values worked out beforehand. Between runs, untimed,
// the 50 rows are written back as they were. Target: at most 2x the
// baseline.

#include "library_generator.h"
#include "ratio_reporter.h"

#include "core/platform/process_memory.h"
#include "features/links/data/link_rows.h"
#include "features/organization/application/duplicate_merge_service.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdio>
#include <memory>

namespace {

constexpr int kCopies = 50;
const Instant kNow = Instant::fromUtc(2026, 12, 16, 12, 0, 0);

BenchLibrary::LibraryFile *g_file = nullptr;
std::unique_ptr<AppDatabase> g_db;
QList<Link> g_copies; // oldest first
QStringList g_ids;

using BenchLibrary::awaitVoid;

QCoro::Task<> writeRows(QList<Link> rows)
{
    auto writing = g_db->write(tables(DbTable::Links), [rows](SqliteConnection &c) {
        for (const Link &l : rows)
            LinkRows::upsert(c, l);
    });
    co_await writing;
}

// The 50 copies as they were, before every timed run.
void restoreCopies(benchmark::State &state)
{
    state.PauseTiming();
    awaitVoid(writeRows(g_copies));
    state.ResumeTiming();
}

void BM_Merge50_RawUpdates(benchmark::State &state)
{
    // What the merge writes, worked out once: the raw side only writes.
    const Link keeper = foldDuplicateCopies(g_copies.first(), g_copies, std::nullopt, kNow);
    const QStringList others = g_ids.mid(1);
    for (auto _ : state) {
        restoreCopies(state);
        auto job = [keeper, others](SqliteConnection &c) {
            auto &fold = c.prepare("UPDATE links SET is_favorite = ?1, open_count = ?2, last_opened_at = ?3, "
                                   "description = ?4, website_name = ?5, category_id = ?6, updated_at = ?7 WHERE id = ?8");
            fold.bind(1, keeper.isFavorite)
                .bind(2, keeper.openCount)
                .bind(3, keeper.lastOpenedAt)
                .bind(4, keeper.description)
                .bind(5, keeper.websiteName)
                .bind(6, keeper.categoryId)
                .bind(7, keeper.updatedAt)
                .bind(8, keeper.id);
            fold.exec();
            auto &trash = c.prepare("UPDATE links SET deleted_at = ?1, updated_at = ?2 WHERE id = ?3");
            for (const QString &id : others) {
                trash.reset();
                trash.bind(1, kNow).bind(2, kNow).bind(3, id);
                trash.exec();
            }
        };
        auto writing = g_db->write(tables(DbTable::Links), std::move(job));
        auto run = [&]() -> QCoro::Task<> { co_await writing; };
        awaitVoid(run());
    }
}
BENCHMARK(BM_Merge50_RawUpdates)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_Merge50_Service(benchmark::State &state)
{
    DuplicateMergeService service(*g_db, [] { return kNow; });
    for (auto _ : state) {
        restoreCopies(state);
        const DuplicateMerge done = BenchLibrary::awaitTask(service.merge(g_ids));
        if (done.trashedBefore.size() != kCopies - 1)
            state.SkipWithError("not every copy was merged");
    }
}
BENCHMARK(BM_Merge50_Service)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

} // namespace

int main(int argc, char **argv)
{
    ProcessMemory::keepFreedMemoryForReuse();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchLibrary::Shape shape;
    shape.categories = 200;
    shape.links = 10000;
    shape.bigCategoryLinks = 500;
    BenchLibrary::LibraryFile file(shape);
    g_file = &file;
    const QString path = file.path;
    g_db = std::make_unique<AppDatabase>([path] { return path; });

    // Fifty copies of one address, spread over two categories, with
    // something of each column to fold.
    for (int i = 0; i < kCopies; ++i) {
        Link l;
        l.id = QStringLiteral("00000000-0000-4000-8000-%1").arg(i, 12, 10, QChar(u'0'));
        l.categoryId = i % 2 == 0 ? file.data.bigCategoryId : file.data.categories.first().id;
        l.title = QStringLiteral("Copy %1").arg(i);
        l.url = QStringLiteral("https://merge.example/page");
        if (i % 7 == 3)
            l.description = QStringLiteral("Notes %1").arg(i);
        if (i % 11 == 5)
            l.websiteName = QStringLiteral("Merge");
        l.isFavorite = i == 31;
        l.createdAt = Instant::fromUtc(2024, 1, 1).plusSeconds(i * 60);
        l.updatedAt = l.createdAt;
        l.openCount = i;
        if (i % 3 == 0)
            l.lastOpenedAt = Instant::fromUtc(2025, 1, 1).plusSeconds(i * 3600);
        g_copies.append(l);
        g_ids.append(l.id);
    }
    awaitVoid(writeRows(g_copies));

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nMerge a group of %d copies, as a multiple of the raw UPDATEs (target <= 2):\n", kCopies);
    reporter.printRatio("merge 50 copies", "BM_Merge50_Service", "BM_Merge50_RawUpdates");
    g_db.reset();
    QCoreApplication::processEvents();
    benchmark::Shutdown();
    return 0;
}
