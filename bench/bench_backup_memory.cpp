// Memory of the automatic daily backup: how much the resident set grows while
// the copy is written and what stays after it, for the copy streamed into
// its file as the rows are read (as the window does) beside the same
// document built whole in memory first and then written (the baseline).
//
//   bench_backup_memory LIBRARY.sqlite [REPETITIONS]
//
// Each measurement runs in a fresh child process (this program again, with
// --child), so neither way inherits the other's heap; the two ways
// alternate, REPETITIONS times (default 3), and the medians are printed.
// bench/backup_memory.sh makes the 100,000- and 1,000,000-link libraries
// and runs this on both. Targets: the resident set after the backup at most
// 64 MB above the one before it, and the peak during it at most 1.2x the
// one before it.

#include "core/database/app_database.h"
#include "core/platform/process_memory.h"
#include "features/backup/application/backup_service.h"
#include "features/backup/application/daily_backup_scheduler.h"
#include "features/backup/data/backup_files.h"
#include "library_generator.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// VmRSS or VmHWM of this process, in KiB.
long statusKiB(const char *field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(in, line)) {
        if (line.rfind(prefix, 0) == 0)
            return std::stol(line.substr(prefix.size()));
    }
    return -1;
}

// Starts the peak (VmHWM) afresh from the current resident set.
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

int child(const QString &mode, const QString &library)
{
    ProcessMemory::keepFreedMemoryForReuse();
    QTemporaryDir folder;
    AppDatabase db([library] { return library; });
    BackupService backup(db);
    // Warm up as the window is at that point: the connection open, the
    // library's pages read once.
    {
        auto counting = db.read([](SqliteConnection &c) {
            auto &st = c.prepare("SELECT COUNT(*), SUM(LENGTH(title) + LENGTH(url)) FROM links");
            st.step();
            const qint64 n = st.int64(0);
            st.reset();
            return n;
        });
        auto wait = [&counting]() -> QCoro::Task<qint64> { co_return co_await counting; };
        BenchLibrary::awaitTask(wait());
    }
    QCoreApplication::processEvents();
    const long before = statusKiB("VmRSS");
    resetPeak();

    DailyBackupScheduler::Exporter exporter;
    if (mode == QLatin1String("streamed")) {
        exporter = [&backup](QString path) { return backup.exportBackupTo(std::move(path)); };
    } else {
        exporter = [&backup](QString path) -> QCoro::Task<> {
            const QByteArray document = co_await backup.exportBackup();
            if (const QString failure = writePrivateFile(path, document); !failure.isEmpty())
                throw std::runtime_error(failure.toStdString());
        };
    }
    DailyBackupScheduler scheduler(folder.path(), std::move(exporter));
    const bool wrote = BenchLibrary::awaitTask(scheduler.runIfDue());
    QCoreApplication::processEvents();
    const long peak = statusKiB("VmHWM");
    const long after = statusKiB("VmRSS");
    if (!wrote) {
        std::fprintf(stderr, "backup failed: %s\n", qPrintable(scheduler.lastError()));
        return 1;
    }
    std::printf("%ld %ld %ld\n", before, peak, after);
    return 0;
}

struct Sample {
    long before = 0;
    long peak = 0;
    long after = 0;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args.at(1) == QLatin1String("--child"))
        return child(args.at(2), args.at(3));
    if (args.size() < 2 || !QFile::exists(args.at(1))) {
        std::fprintf(stderr, "usage: bench_backup_memory LIBRARY.sqlite [REPETITIONS]\n");
        return 2;
    }
    const QString library = args.at(1);
    const int repetitions = args.size() > 2 ? std::max(1, args.at(2).toInt()) : 3;
    const QStringList modes = {QStringLiteral("streamed"), QStringLiteral("document")};
    std::vector<std::vector<Sample>> samples(modes.size());
    for (int r = 0; r < repetitions; ++r) {
        for (int m = 0; m < modes.size(); ++m) {
            // Alternate which way goes first, so neither always finds the
            // page cache warmer.
            const int which = (r % 2) ? modes.size() - 1 - m : m;
            QProcess p;
            p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p.start(app.applicationFilePath(), {QStringLiteral("--child"), modes.at(which), library});
            if (!p.waitForFinished(-1) || p.exitCode() != 0) {
                std::fprintf(stderr, "child %s failed\n", qPrintable(modes.at(which)));
                return 1;
            }
            const QList<QByteArray> f = p.readAllStandardOutput().trimmed().split(' ');
            if (f.size() != 3)
                return 1;
            samples[which].push_back(Sample{f[0].toLong(), f[1].toLong(), f[2].toLong()});
        }
    }
    std::printf("daily backup of %s, median of %d (MB; peak and after as growth over before)\n",
                qPrintable(QFileInfo(library).fileName()), repetitions);
    for (int m = 0; m < modes.size(); ++m) {
        std::vector<double> before, peak, after, ratio;
        for (const Sample &s : samples[m]) {
            before.push_back(s.before / 1024.0);
            peak.push_back((s.peak - s.before) / 1024.0);
            after.push_back((s.after - s.before) / 1024.0);
            ratio.push_back(double(s.peak) / double(s.before));
        }
        std::printf("  %-9s before %7.1f   peak +%7.1f (%5.2fx before)   after +%7.1f\n", qPrintable(modes.at(m)),
                    median(before), median(peak), median(ratio), median(after));
    }
    return 0;
}
