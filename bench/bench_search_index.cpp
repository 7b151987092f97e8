// A committed search on the 100,000-link library: the indexed path against
// the plain LIKE scan of the same store, over the same 200 random queries,
// with the median and the 95th percentile of each, the size the index adds
// beside the library file, and the time of its first build (three builds,
// the median). Then what
// opening the library costs now that the index is checked after the first
// frame: the first statement with the index deferred (the window) and
// attached at once (quillbox-cli), the whole check against the library and
// its longest step, next to the count/newest/highest scan it replaced.
//
//   bench_search_index [--export DIR] [--links N]
//
// With --export, the library's links and the queries are also written to DIR
// (links.tsv, queries.txt) for bench/search_vs_buku.sh, which times a peer's
// in-process search over the same data.
#include "library_generator.h"

#include "core/database/search_index.h"
#include "core/utils/letter_fold.h"
#include "features/links/data/link_repository_sqlite.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <utility>

#include <time.h>

namespace {

struct Timings {
    QList<double> ms;
    double median() const { return at(0.5); }
    double p95() const { return at(0.95); }
    double at(double q) const
    {
        QList<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted.isEmpty() ? 0 : sorted[std::min<qsizetype>(sorted.size() - 1, qsizetype(q * sorted.size()))];
    }
};

// What people type to find a link they remember part of: the start of a
// word of its title, address or description (4 to 12 characters), now and
// then only three characters or a piece from inside a word, sometimes in
// capitals.
QStringList makeQueries(const QList<Link> &links, int count)
{
    std::mt19937_64 rng(4242);
    auto below = [&rng](qsizetype n) { return static_cast<qsizetype>(rng() % static_cast<quint64>(n)); };
    QStringList out;
    while (out.size() < count) {
        const Link &l = links[below(links.size())];
        const QString source = below(3) == 0 ? l.url : below(4) == 0 ? l.description.value_or(l.title) : l.title;
        const qsizetype kind = below(10);
        const qsizetype length = kind == 0 ? 3 : 4 + below(9);
        if (source.size() < length)
            continue;
        qsizetype from = below(source.size() - length + 1);
        if (kind > 1) { // from the start of a word
            while (from > 0 && source[from - 1].isLetterOrNumber())
                --from;
        }
        QString q = source.mid(from, length).trimmed();
        if (q.size() < 3)
            continue;
        if (below(4) == 0)
            q = q.toUpper();
        out << q;
    }
    return out;
}

template <class R, class F>
QCoro::Task<R> readJob(AppDatabase *db, F fn)
{
    auto reading = db->read(std::move(fn));
    co_return co_await reading;
}

// Runs fn on the database thread and waits for its answer.
template <class F>
auto onWorker(AppDatabase &db, F fn)
{
    using R = std::invoke_result_t<F &, SqliteConnection &>;
    return BenchLibrary::awaitTask(readJob<R>(&db, std::move(fn)));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const qsizetype exportAt = args.indexOf(QStringLiteral("--export"));
    const QString exportDir = exportAt > 0 && exportAt + 1 < args.size() ? args[exportAt + 1] : QString();

    BenchLibrary::Shape shape;
    if (const qsizetype at = args.indexOf(QStringLiteral("--links")); at > 0 && at + 1 < args.size())
        shape.links = std::max(1000, args[at + 1].toInt());
    std::printf("Generating the %d-link library...\n", shape.links);
    // Titles made of many different words, as a real library's are.
    shape.vocabulary = 20000;
    BenchLibrary::LibraryFile library(shape);
    const QStringList queries = makeQueries(library.data.links, 200);

    if (!exportDir.isEmpty()) {
        QFile links(exportDir + QStringLiteral("/links.tsv"));
        QFile qs(exportDir + QStringLiteral("/queries.txt"));
        if (!links.open(QIODevice::WriteOnly) || !qs.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write to %s\n", qPrintable(exportDir));
            return 1;
        }
        QTextStream lt(&links);
        for (const Link &l : library.data.links) {
            if (!l.deletedAt)
                lt << l.url << '\t' << l.title << '\t' << l.description.value_or(QString()) << '\n';
        }
        QTextStream qt(&qs);
        for (const QString &q : queries)
            qt << q << '\n';
    }

    // The first build, three times over (the index file deleted before
    // each), with its CPU time: the median is reported.
    QList<double> buildRuns, buildCpuRuns;
    for (int run = 0; run < 3; ++run) {
        const QString indexPath = SearchIndex::pathFor(library.path);
        for (const QString &suffix : {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(indexPath + suffix);
        AppDatabase fresh([path = library.path] { return path; });
        QElapsedTimer clock;
        clock.start();
        const auto built = onWorker(fresh, [](SqliteConnection &c) {
            timespec a{}, b{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &a);
            const bool ok = c.searchIndex() && c.searchIndex()->prepare(c);
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &b);
            return std::pair<bool, double>(ok, (b.tv_sec - a.tv_sec) * 1e3 + (b.tv_nsec - a.tv_nsec) / 1e6);
        });
        buildRuns << clock.nsecsElapsed() / 1e6;
        buildCpuRuns << built.second;
        if (!built.first) {
            std::fprintf(stderr, "the search index could not be built\n");
            return 1;
        }
    }
    std::sort(buildRuns.begin(), buildRuns.end());
    std::sort(buildCpuRuns.begin(), buildCpuRuns.end());
    const double buildMs = buildRuns[1];
    const double buildCpuMs = buildCpuRuns[1];
    AppDatabase db([path = library.path] { return path; });
    if (!onWorker(db, [](SqliteConnection &c) { return c.searchIndex() && c.searchIndex()->prepare(c); })) {
        std::fprintf(stderr, "the search index could not be checked\n");
        return 1;
    }

    // The scan runs on a connection of its own without the index, through
    // the same store function: it is what every search cost before.
    sqlite3 *raw = nullptr;
    sqlite3_open_v2(library.path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    SqliteConnection plain(raw);

    struct Result {
        Timings indexed, scan;
        // The same queries matching letter variants, through the same index.
        Timings foldedIndexed, foldedScan;
        qint64 foldedRows = 0;
        int mismatches = 0;
        qint64 rows = 0;
        int indexedQueries = 0;
    };
    const Result r = onWorker(db, [&queries, &plain](SqliteConnection &c) {
        Result r;
        QElapsedTimer t;
        // One warm-up pass each, so both read from the page cache.
        for (const QString &q : queries.mid(0, 20)) {
            LinkRepositorySqlite::searchSync(c, q);
            LinkRepositorySqlite::searchSync(plain, q);
        }
        for (const QString &q : queries) {
            t.start();
            const LinkList fast = LinkRepositorySqlite::searchSync(c, q);
            r.indexed.ms << t.nsecsElapsed() / 1e6;
            c.releaseStatements();
            t.start();
            const LinkList slow = LinkRepositorySqlite::searchSync(plain, q);
            r.scan.ms << t.nsecsElapsed() / 1e6;
            plain.releaseStatements();
            r.rows += fast.size();
            bool same = fast.size() == slow.size();
            for (qsizetype i = 0; same && i < fast.size(); ++i)
                same = fast[i].id == slow[i].id;
            r.mismatches += same ? 0 : 1;
            t.start();
            const LinkList foldedFast = LinkRepositorySqlite::searchSync(c, q, true);
            r.foldedIndexed.ms << t.nsecsElapsed() / 1e6;
            c.releaseStatements();
            t.start();
            const LinkList foldedSlow = LinkRepositorySqlite::searchSync(plain, q, true);
            r.foldedScan.ms << t.nsecsElapsed() / 1e6;
            plain.releaseStatements();
            r.foldedRows += foldedFast.size();
            same = foldedFast.size() == foldedSlow.size();
            for (qsizetype i = 0; same && i < foldedFast.size(); ++i)
                same = foldedFast[i].id == foldedSlow[i].id;
            r.mismatches += same ? 0 : 1;
            const auto expression = SearchIndex::narrowingExpression(foldLetters(q.trimmed()));
            r.indexedQueries += expression && c.searchIndex()->countCandidates(c, *expression, 25000) < 25000;
        }
        return r;
    });

    // Opening again, as the window and quillbox-cli do.
    struct Opening {
        double firstStatementMs = 0;
        double checkMs = 0;
        double longestStepMs = 0;
        int steps = 0;
        bool ready = false;
    };
    auto open = [&library](bool deferred) {
        Opening o;
        AppDatabase reopened([path = library.path] { return path; });
        if (deferred)
            reopened.deferSearchIndex();
        QElapsedTimer t;
        t.start();
        onWorker(reopened, [](SqliteConnection &c) {
            auto &st = c.prepare("SELECT count(*) FROM settings_entries");
            st.step();
            return st.int64(0);
        });
        o.firstStatementMs = t.nsecsElapsed() / 1e6;
        reopened.attachSearchIndex();
        for (;;) {
            t.start();
            const bool over = onWorker(reopened, [](SqliteConnection &c) {
                return !c.searchIndex() || c.searchIndex()->checkStep(c);
            });
            const double ms = t.nsecsElapsed() / 1e6;
            o.checkMs += ms;
            o.longestStepMs = std::max(o.longestStepMs, ms);
            ++o.steps;
            if (over)
                break;
        }
        o.ready = onWorker(reopened, [](SqliteConnection &c) { return c.searchIndex() && c.searchIndex()->isReady(c); });
        return o;
    };
    const Opening deferred = open(true);
    const Opening atOnce = open(false);
    double oldScanMs = 0;
    {
        QElapsedTimer t;
        t.start();
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(raw, "SELECT count(*), coalesce(max(updated_at), ''), coalesce(max(rowid), 0) FROM links",
                           -1, &st, nullptr);
        sqlite3_step(st);
        sqlite3_finalize(st);
        oldScanMs = t.nsecsElapsed() / 1e6;
    }

    const qint64 librarySize = QFileInfo(library.path).size();
    const qint64 indexSize = QFileInfo(SearchIndex::pathFor(library.path)).size();
    std::printf("\n200 queries of 3-12 characters, %lld rows found in all, %d through the index, %d differing answers\n",
                static_cast<long long>(r.rows), r.indexedQueries, r.mismatches);
    std::printf("  %-14s median %8.2f ms   p95 %8.2f ms\n", "indexed", r.indexed.median(), r.indexed.p95());
    std::printf("  %-14s median %8.2f ms   p95 %8.2f ms\n", "LIKE scan", r.scan.median(), r.scan.p95());
    std::printf("  indexed / scan: median %.3fx, p95 %.3fx\n", r.indexed.median() / r.scan.median(),
                r.indexed.p95() / r.scan.p95());
    std::printf("the same queries matching letter variants (%lld rows found in all), plain beside folded:\n",
                static_cast<long long>(r.foldedRows));
    std::printf("  %-14s plain median %8.2f ms p95 %8.2f ms   folded median %8.2f ms p95 %8.2f ms\n", "indexed",
                r.indexed.median(), r.indexed.p95(), r.foldedIndexed.median(), r.foldedIndexed.p95());
    std::printf("  %-14s plain median %8.2f ms p95 %8.2f ms   folded median %8.2f ms p95 %8.2f ms\n", "LIKE scan",
                r.scan.median(), r.scan.p95(), r.foldedScan.median(), r.foldedScan.p95());
    std::printf("  folded / plain, indexed: median %.3fx, p95 %.3fx\n", r.foldedIndexed.median() / r.indexed.median(),
                r.foldedIndexed.p95() / r.indexed.p95());
    std::printf("first build of the index: median of 3 %.0f ms (database thread CPU %.0f ms), %.2fx the 3 s target\n",
                buildMs, buildCpuMs, buildMs / 3000.0);
    std::printf("opening: first statement %.1f ms with the index deferred (window), %.1f ms attached at once (cli)\n",
                deferred.firstStatementMs, atOnce.firstStatementMs);
    std::printf("check after the first frame: %.0f ms in %d steps, longest step %.1f ms, found %s\n",
                deferred.checkMs, deferred.steps, deferred.longestStepMs, deferred.ready ? "in step" : "OUT OF STEP");
    std::printf("count/newest/highest scan it replaces (was in the first statement): %.1f ms\n", oldScanMs);
    std::printf("library file %.1f MB, index file %.1f MB: library + index = %.2fx the library alone (target <= 2x)\n",
                librarySize / 1e6, indexSize / 1e6, double(librarySize + indexSize) / double(librarySize));
    if (!exportDir.isEmpty()) {
        QFile out(exportDir + QStringLiteral("/quillbox.txt"));
        if (out.open(QIODevice::WriteOnly))
            QTextStream(&out) << r.indexed.median() << ' ' << r.indexed.p95() << ' ' << r.scan.median() << ' '
                              << r.scan.p95() << '\n';
    }
    return r.mismatches == 0 && deferred.ready && atOnce.ready ? 0 : 1;
}
