// Encoding and decoding the backup document of a library of 100,000 links in
// 1,000 categories, with the optional fields filled the way a used library has
// them.
#include "features/backup/domain/backup_codec.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Both benchmarks read this one library. It is built on the first call and kept for the rest of
// the process, and each benchmark calls it before its timed loop, so building it is not measured.
// Every value follows from the loop index, so each run encodes the same data.
const BackupData &library()
{
    static const BackupData data = [] {
        BackupData d;
        d.exportedAt = Instant::fromUtc(2025, 1, 5, 9, 30, 7);
        for (int i = 0; i < 1000; ++i) {
            Category c;
            c.id = QStringLiteral("0b7e5a4c-1d2f-4a3b-8c9d-%1").arg(i, 12, 10, QChar(u'0'));
            // The first 100 categories stay at the top level and the other 900 go under one of
            // them: category 257 takes category 57 as its parent. The tree is therefore two levels
            // deep and a parent comes before its children.
            if (i >= 100)
                c.parentId = QStringLiteral("0b7e5a4c-1d2f-4a3b-8c9d-%1").arg(i % 100, 12, 10, QChar(u'0'));
            c.name = QStringLiteral("Category %1").arg(i);
            c.iconKey = QStringLiteral("folder");
            c.createdAt = Instant::fromUtc(2024, 1, 1).plusSeconds(i);
            c.updatedAt = c.createdAt.plusMicros(123456);
            d.categories.append(c);
        }
        for (int i = 0; i < 100000; ++i) {
            Link l;
            l.id = QStringLiteral("4f1c2d3e-5a6b-4c7d-9e8f-%1").arg(i, 12, 10, QChar(u'0'));
            // Needs the categories filled first. Each gets 100 links: category 345 holds links
            // 345, 1345, 2345 and so on.
            l.categoryId = d.categories[i % 1000].id;
            l.title = QStringLiteral("An ordinary page title, number %1").arg(i);
            // Taking hosts modulo 997 rather than 1000 spreads one category over many sites: links
            // 5, 1005 and 2005 share category 5 but sit on sites 5, 8 and 11.
            l.url = QStringLiteral("https://site%1.example.com/articles/%2?ref=feed").arg(i % 997).arg(i);
            if (i % 3 == 0)
                l.description = QStringLiteral("A short note about why this link was saved.");
            l.websiteName = QStringLiteral("Site %1").arg(i % 997);
            l.faviconUrl = QStringLiteral("https://site%1.example.com/favicon.ico").arg(i % 997);
            l.faviconPath = QStringLiteral("/home/user/.local/share/Quillbox/favicons/%1.png").arg(i % 997);
            l.isFavorite = i % 10 == 0;
            l.createdAt = Instant::fromUtc(2024, 6, 1).plusSeconds(i);
            l.updatedAt = l.createdAt;
            if (i % 4 == 0)
                l.lastOpenedAt = l.createdAt.plusDays(3);
            l.openCount = i % 17;
            d.links.append(l);
        }
        d.settings = {{QStringLiteral("theme_mode"), QStringLiteral("dark")},
                      {QStringLiteral("language"), QStringLiteral("en")}};
        d.viewPreferences = {{QStringLiteral("home"), QStringLiteral("sort"), QStringLiteral("name:asc")}};
        return d;
    }();
    return data;
}

void BM_EncodeBackup100k(benchmark::State &state)
{
    const BackupData &data = library();
    qsizetype size = 0;
    for (auto _ : state) {
        // The result lives inside the loop, so allocating and freeing it is part of the measured
        // time.
        const QByteArray utf8 = encodeBackupUtf8(data);
        benchmark::DoNotOptimize(utf8.constData());
        size = utf8.size();
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_EncodeBackup100k)->Unit(benchmark::kMillisecond);

void BM_DecodeBackup100k(benchmark::State &state)
{
    // Encoded once outside the loop, so only decoding is timed.
    const QByteArray utf8 = encodeBackupUtf8(library());
    qsizetype links = 0;
    for (auto _ : state) {
        const BackupData data = decodeBackupUtf8(utf8);
        benchmark::DoNotOptimize(data.links.constData());
        links = data.links.size();
    }
    // Tested after the loop to keep it out of the timing. It covers the last decode, and the
    // number must match the link loop in library().
    if (links != 100000)
        state.SkipWithError(("unexpected link count " + std::to_string(links)).c_str());
    state.counters["bytes"] = static_cast<double>(utf8.size());
}
BENCHMARK(BM_DecodeBackup100k)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
