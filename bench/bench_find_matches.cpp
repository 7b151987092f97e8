// Marking search matches in the titles of a result list: findMatches over
// 2,000 row titles and descriptions for one- and two-term queries, reported
// per row. The baseline is a plain case-insensitive QString::contains over
// the same rows, measured in the same run.

#include "core/controls/text_matches.h"

#include <benchmark/benchmark.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <random>

namespace {

// Rows in the list and also the divisor behind sec_per_row, so changing it keeps both in step.
constexpr int kRows = 2000;

// Mixed case and non-ASCII words on purpose. "gar" can match just "Garden" and "news" just "News",
// while "zzz" matches nothing; a new word may change those hit rates.
const char *const kWords[] = {"News", "daily", "Guide", "how", "to", "Build", "the", "Best", "rust", "Python",
                              "recipes", "Garden", "travel", "Notes", "weekly", "review", "Open", "source",
                              "design", "Patterns", "music", "Video", "learning", "Qt", "kernel", "release",
                              "Photo", "tips", "Home", "budget", "über", "Café", "banana", "روابط", "مفيدة"};

// Built once on first use and then shared, so the baseline and findMatches scan the same strings.
// The fixed seed repeats the list from run to run.
const QList<QString> &rows()
{
    static const QList<QString> list = [] {
        std::mt19937 rng(7);
        // Both bounds are inclusive, hence the minus one to stay inside kWords.
        std::uniform_int_distribution<int> word(0, int(std::size(kWords)) - 1);
        std::uniform_int_distribution<int> length(3, 14);
        QList<QString> out;
        out.reserve(kRows);
        for (int i = 0; i < kRows; ++i) {
            QStringList parts;
            const int n = length(rng);
            for (int w = 0; w < n; ++w)
                parts << QString::fromUtf8(kWords[word(rng)]);
            out << parts.join(QLatin1Char(' '));
        }
        return out;
    }();
    return list;
}

void BM_Contains(benchmark::State &state)
{
    // Lower case, so "Garden" is found through case folding rather than by an exact match.
    const QString term = QStringLiteral("gar");
    for (auto _ : state) {
        int hits = 0;
        for (const QString &row : rows())
            hits += row.contains(term, Qt::CaseInsensitive) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
    // The rate is rows times iterations over elapsed time, and kInvert turns it into seconds per
    // row: a 1 ms pass over 2,000 rows gives 0.5 µs.
    state.counters["sec_per_row"] = benchmark::Counter(double(kRows), benchmark::Counter::kIsIterationInvariantRate |
                                                                      benchmark::Counter::kInvert);
}

void BM_FindMatches(benchmark::State &state, QStringList terms)
{
    for (auto _ : state) {
        // Summing the sizes makes each returned list count towards a result the compiler must
        // keep.
        qsizetype segments = 0;
        for (const QString &row : rows())
            segments += findMatches(row, terms).size();
        benchmark::DoNotOptimize(segments);
    }
    state.counters["sec_per_row"] = benchmark::Counter(double(kRows), benchmark::Counter::kIsIterationInvariantRate |
                                                                      benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_Contains)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindMatches, one_term, QStringList{QStringLiteral("gar")})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindMatches, two_terms, QStringList{QStringLiteral("Gar"), QStringLiteral("news")})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindMatches, no_hits, QStringList{QStringLiteral("zzz")})->Unit(benchmark::kMicrosecond);
// Words are joined by single spaces, so two spaces occur in no row, even if searched for
// literally.
BENCHMARK_CAPTURE(BM_FindMatches, blank_terms, QStringList{QStringLiteral("  ")})->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
