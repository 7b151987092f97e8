// The dead-link check over 1,000 links against a local server that answers
// every request 50 ms late, spread over eight loopback hosts so the
// per-host limit leaves the overall one in force. The time is printed as a
// ratio to the bound those limits allow: ceil(links / concurrent) x delay.
#include "features/link_check/application/link_check_service.h"
#include "support/async_test.h"
#include "support/link_check_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    constexpr int links = 1000;
    constexpr int hosts = 8;
    constexpr int delayMs = 50;
    constexpr int runs = 3;

    LinkCheckServer server;
    if (!server.start(hosts)) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1-%d\n", hosts);
        return 1;
    }
    server.setDefaultAnswer({200, 0, {}, delayMs});
    QList<LinkToCheck> toCheck;
    for (int i = 0; i < links; ++i)
        toCheck.append({QString::number(i), QStringLiteral("Link %1").arg(i),
                        server.url(QStringLiteral("/page/%1").arg(i), 1 + i % hosts), QStringLiteral("c")});

    LinkCheckService service;
    const LinkCheckLimits &limits = service.limits();
    const double boundMs = double((links + limits.maxConcurrent - 1) / limits.maxConcurrent) * delayMs;
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        server.resetCounts();
        QElapsedTimer clock;
        clock.start();
        const LinkCheckReport report = TestAsync::await(service.check(toCheck), 120000);
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (report.fine != links) {
            std::fprintf(stderr, "run %d: only %d of %d links were fine\n", run, report.fine, links);
            return 1;
        }
        std::printf("run %d: %.0f ms, at most %d requests at once, %d per host\n", run + 1, times.back(),
                    server.maxInFlight(), server.maxInFlightPerHost());
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::printf("link check, %d links, %d ms each, %d at once (%d per host) over %d hosts\n", links, delayMs,
                limits.maxConcurrent, limits.maxPerHost, hosts);
    std::printf("median %.0f ms; bound %.0f ms; ratio %.2fx (target <= 1.30x)\n", median, boundMs, median / boundMs);
    return 0;
}
