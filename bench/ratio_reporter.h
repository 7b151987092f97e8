#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Prints the usual console table and keeps each benchmark's real and CPU time
// so that main() can print ratios between them. With
// --benchmark_repetitions the median is kept, else the one run. Runs are
// keyed by function name, or by the full name with its arguments.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    enum class Key { Function, FullName };
    explicit RatioReporter(Key key = Key::Function) : m_key(key) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Iteration || median) {
                const std::string name = m_key == Key::Function ? run.run_name.function_name : run.run_name.str();
                times[name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
            }
        }
    }
    struct Times {
        double real = 0;
        double cpu = 0;
    };
    std::map<std::string, Times> times;

    // One line: `measured` as a multiple of `baseline`, real and CPU time;
    // nothing when either did not run.
    void printRatio(const char *label, const char *measured, const char *baseline) const
    {
        const auto a = times.find(measured);
        const auto b = times.find(baseline);
        if (a == times.end() || b == times.end() || b->second.real <= 0 || b->second.cpu <= 0)
            return;
        std::printf("  %-22s real %8.2f / %8.2f ms = %5.2fx   CPU %8.2f / %8.2f ms = %5.2fx\n", label, a->second.real,
                    b->second.real, a->second.real / b->second.real, a->second.cpu, b->second.cpu,
                    a->second.cpu / b->second.cpu);
    }

private:
    Key m_key;
};
