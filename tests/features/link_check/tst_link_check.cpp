// The dead-link check against a server on 127.0.0.1 that this test starts:
// how each kind of answer is grouped, the limits on requests at once,
// cancelling, which links a check covers, the stored report, and the same
// check through the real quillbox-cli binary.
#include "features/link_check/application/link_check_service.h"
#include "features/link_check/data/http_link_probe.h"
#include "features/link_check/data/link_check_store.h"
#include "support/async_test.h"
#include "support/cli_run.h"
#include "support/delivery_tracking_application.h"
#include "support/link_check_server.h"
#include "support/service_library.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

using namespace std::chrono_literals;

namespace {

// Short enough that the slow case does not hold the suite up, long enough
// for a loaded machine to answer the quick ones.
constexpr auto kTimeout = 600ms;
// Far above kTimeout (600), so a slow answer cannot arrive within the limit. outcomes() asks that
// its checks end in under 4000 - 500 = 3500 ms, which leaves a busy machine nearly three seconds
// of slack after the limit.
constexpr int kSlowMs = 4000;

// Changes the time limit alone. The numbers of requests at once stay at the service's defaults,
// and limits() measures those.
LinkCheckLimits testLimits()
{
    LinkCheckLimits limits;
    limits.timeout = kTimeout;
    return limits;
}

// Runs one check to its end and hands back the report. The service is a local variable, so the
// task has to be awaited here; returning the task instead would leave it running on a destroyed
// service.
LinkCheckReport check(const QList<LinkToCheck> &links, LinkCheckLimits limits = testLimits())
{
    LinkCheckService service(limits);
    return TestAsync::await(service.check(links), 60000);
}

// Ids and titles follow the position in the list, so a test with a single link can expect "id-0".
// The category id is a filler: the links go straight to the service, with no library behind them.
QList<LinkToCheck> numbered(const QStringList &urls)
{
    QList<LinkToCheck> links;
    for (qsizetype i = 0; i < urls.size(); ++i)
        links.append({QStringLiteral("id-%1").arg(i), QStringLiteral("Link %1").arg(i), urls.at(i), QStringLiteral("c")});
    return links;
}

// The limits object cannot reach another process, so the time limit travels as an environment
// variable. Starting from a copy of this process's environment also passes on what commandLine()
// sets with qputenv().
CliRun cli(const QStringList &args, const QString &dataDir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUILLBOX_LINK_CHECK_TIMEOUT_MS"), QString::number(kTimeout.count()));
    return runCli(dataDir, args, env);
}

} // namespace

// QtTest runs init() and cleanup() around each table row, so each row gets a new server whose
// request counts start at zero. The _data functions run before init(), when there is no server
// yet; that is why the tables hold short names, which the test bodies turn into addresses with
// addressOf().
class TstLinkCheck : public QObject {
    Q_OBJECT

private:
    // Set from init() to cleanup() and null outside that span, so addressOf() must not be called
    // from a _data function.
    std::unique_ptr<LinkCheckServer> m_server;
    // Renewed by init(), and put in front of the ".invalid" names by addressOf().
    QString m_nameTag;

    // The address a table row names: a path on the server, the same by the
    // name "localhost" ("localhost/ok"), a host name that cannot exist
    // ("x.invalid"), or a special case.
    QString addressOf(const QString &what) const
    {
        // The fixed words are compared first, since the last line takes whatever is left to be a
        // path on the server.
        if (what == QLatin1String("refused"))
            return m_server->refusedUrl();
        if (what == QLatin1String("unknown host"))
            return LinkCheckServer::unknownHostUrl();
        // "localhost/" has ten characters, and mid(9) keeps the last of them: "localhost/ok" gives
        // "/ok", which follows the port directly.
        if (what.startsWith(QLatin1String("localhost/")))
            return QStringLiteral("http://localhost:%1%2").arg(m_server->port()).arg(what.mid(9));
        // Each check asks for names of its own: a lookup of a name that an
        // earlier check gave up on may still be under way in Qt.
        if (what.endsWith(QLatin1String(".invalid")))
            return QStringLiteral("http://%1-%2/page").arg(m_nameTag, what);
        return m_server->url(what);
    }

private slots:
    void init()
    {
        m_server = std::make_unique<LinkCheckServer>();
        // Six is the highest host number in use: the "six hosts" row of limits() asks for hosts 1
        // to 6.
        QVERIFY(m_server->start(6));
        m_server->serveStandardCases(kSlowMs);
        m_server->answer(QStringLiteral("/busy"), {503});
        // The last number is the delay in milliseconds. At 60 s it lies beyond even the 12 s limit
        // of hostNotFound(), so this path times out there too.
        m_server->answer(QStringLiteral("/stall"), {200, 0, {}, 60000});
        // The Id128 form is 32 hex digits without braces or dashes, so its first 12 can stand in a
        // host name as they are.
        m_nameTag = QUuid::createUuid().toString(QUuid::Id128).left(12);
    }
    void cleanup() { m_server.reset(); }

    // For the "fine" rows the status and reason columns are placeholders: outcomes() returns
    // before it compares them, because a fine link has no entry in the report.
    void outcomes_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("newPath"); // moved: the new address on the server

        QTest::newRow("200 is fine") << "/ok" << "fine" << 0 << "" << "";
        QTest::newRow("404 is broken") << "/gone" << "broken" << 404 << "http" << "";
        QTest::newRow("500 is unreachable: the server may be back soon") << "/error" << "unreachable" << 500 << "http" << "";
        QTest::newRow("503 is unreachable") << "/busy" << "unreachable" << 503 << "http" << "";
        QTest::newRow("404 by name is broken") << "localhost/gone" << "broken" << 404 << "http" << "";
        // The status expected is that of the redirect itself, not of the page it leads to, and the
        // new address comes out in full.
        QTest::newRow("301 moved to the new address") << "/old" << "moved" << 301 << "http" << "/new";
        QTest::newRow("308 moved to the new address") << "/kept" << "moved" << 308 << "http" << "/kept-new";
        QTest::newRow("302 is temporary: fine") << "/away" << "fine" << 0 << "" << "";
        QTest::newRow("HEAD 405 then GET 200 is fine") << "/no-head" << "fine" << 0 << "" << "";
        // The server answers after 4000 ms and the limit is 600 ms. Status 0 stands for a link
        // that got no HTTP answer at all.
        QTest::newRow("no answer in time") << "/slow" << "unreachable" << 0 << "timeout" << "";
        QTest::newRow("refused connection") << "refused" << "broken" << 0 << "connectionRefused" << "";
    }

    // A host name that is not found is broken only when the same check
    // found other names; when it found none, the computer seems offline and
    // nothing is said about any link.
    void hostNotFound_data()
    {
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<bool>("offline");
        // Left empty in the offline rows, where the report holds no problems to compare it with.
        QTest::addColumn<QString>("group"); // of the names not found

        QTest::newRow("every name not found: offline") << QStringList{"a.invalid", "b.invalid", "c.invalid"} << true << "";
        QTest::newRow("names not found, addresses by number answer: offline")
            << QStringList{"a.invalid", "/ok", "/gone", "b.invalid"} << true << "";
        QTest::newRow("more names not found than it asks about before stopping: offline")
            << QStringList{"a1.invalid", "a2.invalid", "a3.invalid", "a4.invalid", "a5.invalid", "a6.invalid",
                           "a7.invalid", "a8.invalid", "a9.invalid", "a10.invalid", "a11.invalid", "a12.invalid",
                           "a13.invalid", "a14.invalid", "a15.invalid", "a16.invalid", "a17.invalid", "a18.invalid",
                           "a19.invalid", "a20.invalid", "a21.invalid", "a22.invalid", "a23.invalid", "a24.invalid"}
            << true << "";
        QTest::newRow("another name answered: broken") << QStringList{"a.invalid", "localhost/ok", "b.invalid"} << false
                                                       << "broken";
        // A 404 serves as well as a 200 here: to get any answer from "localhost", its name had to
        // be found first.
        QTest::newRow("another name answered with an error: broken")
            << QStringList{"localhost/gone", "a.invalid"} << false << "broken";
        QTest::newRow("another name answered 503: broken")
            << QStringList{"localhost/busy", "a.invalid"} << false << "broken";
        // The middle case: the check does not count as offline, yet no other name gave an answer,
        // so the missing name is not called broken either.
        QTest::newRow("the other name gave no answer in time: unreachable")
            << QStringList{"localhost/stall", "a.invalid"} << false << "unreachable";
    }

    void hostNotFound()
    {
        QFETCH(QStringList, links);
        QFETCH(bool, offline);
        QFETCH(QString, group);
        QStringList urls;
        for (const QString &what : links)
            urls << addressOf(what);
        // Time enough for a name lookup that the system's resolver sends
        // again after a lost packet (it waits 5 s for one); the stalled
        // server answers later still.
        LinkCheckLimits limits = testLimits();
        limits.timeout = 12s;
        const LinkCheckReport report = check(numbered(urls), limits);
        QCOMPARE(report.offline, offline);
        // Counted so that a missing name which vanished from the report is noticed; the loop alone
        // would pass on an empty list.
        int notFound = 0;
        for (const CheckedLink &link : report.problems) {
            // Rows such as "localhost/gone" bring problems of their own, which are not the subject
            // here.
            if (link.outcome.reason != LinkCheckReason::hostNotFound)
                continue;
            ++notFound;
            // addressOf() ends these addresses in ".invalid/page", so this fails if the reason is
            // given to a link whose host does exist.
            QVERIFY2(link.url.endsWith(QLatin1String(".invalid/page")), qPrintable(link.url));
            QCOMPARE(LinkCheckNames::groupName(link.outcome.group), group);
        }
        if (offline) {
            // Nothing to show, nothing offered for the trash.
            QVERIFY(report.problems.isEmpty());
            // Zero even for the row in which "/ok" did answer: an offline report makes no
            // statement about the links that worked.
            QCOMPARE(report.fine, 0);
            // A long list stops once enough names failed; the rest is not asked.
            if (links.size() > 20)
                QVERIFY2(report.checked < links.size(), qPrintable(QString::number(report.checked)));
        } else {
            QVERIFY(report.complete);
            // The expected number comes from the table row: "a.invalid", "localhost/ok",
            // "b.invalid" must give 2.
            QCOMPARE(notFound, int(std::count_if(links.cbegin(), links.cend(),
                                                 [](const QString &w) { return w.endsWith(QLatin1String(".invalid")); })));
        }
    }

    void outcomes()
    {
        QFETCH(QString, what);
        QFETCH(QString, group);
        QFETCH(int, status);
        QFETCH(QString, reason);
        QFETCH(QString, newPath);

        // Started before the check, so the time measured at the end covers the service's own work
        // as well as the request.
        QElapsedTimer clock;
        clock.start();
        const LinkCheckReport report = check(numbered({addressOf(what)}));
        QVERIFY(report.complete);
        QCOMPARE(report.total, 1);
        QCOMPARE(report.checked, 1);
        // Fine links are counted but not listed, so there is no entry to look at and the rest of
        // the test does not apply.
        if (group == QLatin1String("fine")) {
            QCOMPARE(report.fine, 1);
            QVERIFY(report.problems.isEmpty());
            return;
        }
        QCOMPARE(report.fine, 0);
        QCOMPARE(report.problems.size(), 1);
        const CheckedLink &found = report.problems.first();
        // The id given by numbered() must come back unchanged, as it ties a problem to its link.
        QCOMPARE(found.linkId, QStringLiteral("id-0"));
        QCOMPARE(LinkCheckNames::groupName(found.outcome.group), group);
        QCOMPARE(found.outcome.httpStatus, status);
        QCOMPARE(LinkCheckNames::reasonName(found.outcome.reason), reason);
        // For a link that has not moved, the new address must be empty.
        QCOMPARE(found.outcome.newUrl, newPath.isEmpty() ? QString() : m_server->url(newPath));
        // A server that never answers is given up on at the limit, not waited for.
        QVERIFY2(clock.elapsed() < kSlowMs - 500, qPrintable(QString::number(clock.elapsed())));
    }

    // Looks at the requests that reached the server, since the outcome alone cannot tell whether a
    // GET was sent.
    void headRefusedFallsBackToGet()
    {
        check(numbered({m_server->url(QStringLiteral("/no-head")), m_server->url(QStringLiteral("/ok"))}));
        // Exactly one: the refused HEAD is not sent a second time before the GET.
        QCOMPARE(m_server->requestCount("HEAD", QStringLiteral("/no-head")), 1);
        QCOMPARE(m_server->requestCount("GET", QStringLiteral("/no-head")), 1);
        // A HEAD that answers needs no GET.
        QCOMPARE(m_server->requestCount("HEAD", QStringLiteral("/ok")), 1);
        QCOMPARE(m_server->requestCount("GET", QStringLiteral("/ok")), 0);
    }

    // A probe cut short by an abort (its time limit, a GET stopped once the
    // headers are in) must not end inside a call of its own reply: a caller
    // that deletes the network manager as soon as the probe returned, as a
    // check that is over does, would delete the reply under Qt's feet.
    void networkDeletedAsSoonAsAProbeEnds_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("reason");
        // GET requests expected from one run; the test multiplies it by its three runs.
        QTest::addColumn<int>("gets");
        // A HEAD that ran out of time is not followed by a GET, hence 0.
        QTest::newRow("HEAD past the time limit") << "/slow" << "unreachable" << "timeout" << 0;
        // reasonName() gives "none" for a fine outcome. This test compares it, unlike outcomes().
        QTest::newRow("GET stopped at its headers") << "/no-head" << "fine" << "none" << 1;
    }

    void networkDeletedAsSoonAsAProbeEnds()
    {
        QFETCH(QString, path);
        QFETCH(QString, group);
        QFETCH(QString, reason);
        QFETCH(int, gets);
        const QUrl url(m_server->url(path));
        // Collected with |= over the runs, so one bad run is not wiped out by a good one after it.
        bool endedInsideTheReply = false;
        // The captures of a coroutine lambda live in the lambda object, not in the coroutine's
        // frame. probeOnce therefore has to be a named variable that outlives each await; a
        // temporary lambda would leave url and the flag dangling once the coroutine was suspended.
        auto probeOnce = [url, &endedInsideTheReply]() -> QCoro::Task<LinkCheckOutcome> {
            auto network = std::make_unique<QNetworkAccessManager>();
            // 300 ms is far below the 4000 ms of "/slow", so that row ends by the abort and not by
            // an answer.
            const LinkCheckOutcome found = co_await HttpLinkProbe::probe(network.get(), url, 300ms);
            // Has to come directly after the co_await: the coroutine is then still on the stack of
            // whatever resumed it, and that is what is being asked about. Another suspension in
            // between would change the answer.
            endedInsideTheReply |= DeliveryTrackingApplication::insideANetworkReply();
            // Deletes the manager, and with it the replies it still owns, at the earliest moment a
            // caller could. This is the step that needs the probe to have ended outside its reply.
            network.reset();
            co_return found;
        };
        for (int run = 0; run < 3; ++run) {
            const LinkCheckOutcome outcome = TestAsync::await(probeOnce(), 30000);
            QVERIFY2(!endedInsideTheReply, "the probe ended inside a call of its network reply");
            QCOMPARE(LinkCheckNames::groupName(outcome.group), group);
            QCOMPARE(LinkCheckNames::reasonName(outcome.reason), reason);
        }
        // Three runs with one HEAD each; the GETs come to 3 * 0 = 0 or 3 * 1 = 3.
        QCOMPARE(m_server->requestCount("HEAD", path), 3);
        QCOMPARE(m_server->requestCount("GET", path), 3 * gets);
    }

    void limits_data()
    {
        QTest::addColumn<int>("hosts");
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("expectedPerHost");
        QTest::addColumn<int>("expectedInAll");

        // One host: its own limit binds (the network stack alone would go to 6).
        QTest::newRow("one host") << 1 << 12 << 2 << 2;
        // Six hosts could take 12 at once: the overall limit binds.
        QTest::newRow("six hosts") << 6 << 48 << 2 << 8;
    }

    void limits()
    {
        QFETCH(int, hosts);
        QFETCH(int, links);
        QFETCH(int, expectedPerHost);
        QFETCH(int, expectedInAll);
        // Applies to paths without an answer of their own, such as "/page0". The delay of 150 ms
        // makes requests overlap; with instant answers the highest number at once might stay below
        // the limit.
        m_server->setDefaultAnswer({200, 0, {}, 150});
        QStringList urls;
        // Hosts are numbered from 1 and take turns: with six hosts, links 0 to 5 go to hosts 1 to
        // 6 and link 6 to host 1 again. Grouped by host, the first links would meet the limit per
        // host before the overall one.
        for (int i = 0; i < links; ++i)
            urls << m_server->url(QStringLiteral("/page%1").arg(i), 1 + i % hosts);
        LinkCheckLimits limits = testLimits();
        // Generous, because a single timeout on a loaded machine would make the count of fine
        // links fall short.
        limits.timeout = 10s;
        const LinkCheckReport report = check(numbered(urls), limits);
        QCOMPARE(report.fine, links);
        // Equality tests both sides: the limit is not exceeded, and it is actually used. A check
        // that sent one request at a time would fail here.
        QCOMPARE(m_server->maxInFlightPerHost(), expectedPerHost);
        QCOMPARE(m_server->maxInFlight(), expectedInAll);
    }

    // Cancels from inside the progress callback, so the cancel falls at a known count and not at a
    // moment that depends on timing.
    void progressAndCancel()
    {
        m_server->setDefaultAnswer({200, 0, {}, 300});
        QStringList urls;
        // Four hosts with two requests each make 8, so the limit per host and the overall limit
        // are reached together.
        for (int i = 0; i < 40; ++i)
            urls << m_server->url(QStringLiteral("/p%1").arg(i), 1 + i % 4);
        LinkCheckLimits limits = testLimits();
        limits.timeout = 10s;
        LinkCheckService service(limits);
        // Shared between the callback, which sets it, and the service, which reads it while the
        // task runs.
        auto cancel = std::make_shared<LinkCheckCancel>();
        QList<int> seen;
        // The callback refers to seen and cancel by reference. That holds because the task is
        // awaited further down in this same function, while both still exist.
        auto task = service.check(numbered(urls),
                                  [&](int checked, int total) {
                                      // A failed QCOMPARE returns from the lambda alone. The
                                      // number is then not recorded, and the comparison of seen
                                      // below fails as well.
                                      QCOMPARE(total, 40);
                                      seen << checked;
                                      if (checked == 8)
                                          cancel->cancel();
                                  },
                                  cancel);
        // A QCoro task can be moved but not copied.
        const LinkCheckReport report = TestAsync::await(std::move(task), 30000);
        QVERIFY(!report.complete);
        QCOMPARE(report.total, 40);
        // Requests still under way at the cancel are not added, so the count stays where the
        // callback stopped it.
        QCOMPARE(report.checked, 8);
        // Progress comes once per finished link, in steps of one, and not again after the cancel.
        QCOMPARE(seen, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        // Nothing started after the cancel: at most the 8 under way then were asked.
        const int asked = m_server->requests().size();
        // 8 links finished plus at most 8 under way makes 16, well short of the 40 that a check
        // ignoring the cancel would ask for.
        QVERIFY2(asked <= 16, qPrintable(QString::number(asked)));
    }

    void onlyWebAddressesAreFetched_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("asked"); // empty: never fetched

        QTest::newRow("http") << "http://example.com/a" << "http://example.com/a";
        // The scheme comes back in small letters, as QUrl normalises it.
        QTest::newRow("https, scheme in capitals") << "HTTPS://example.com/" << "https://example.com/";
        QTest::newRow("no scheme: over https") << "example.com/page" << "https://example.com/page";
        // Read as a plain URL, "localhost:" looks like a scheme. The text has to be recognised as
        // host and port, or the link would be skipped like "mailto:".
        QTest::newRow("host and port, no scheme") << "localhost:8080/x" << "https://localhost:8080/x";
        QTest::newRow("mail address with a user part") << "mailto:someone@example.com" << "";
        QTest::newRow("file") << "file:///etc/passwd" << "";
        // Having a host does not make an address checkable; the scheme decides.
        QTest::newRow("file on a share") << "file://server/share/doc" << "";
        QTest::newRow("ftp") << "ftp://files.example.com/" << "";
        QTest::newRow("javascript") << "javascript:alert(1)" << "";
        QTest::newRow("blank") << "   " << "";
    }

    void onlyWebAddressesAreFetched()
    {
        QFETCH(QString, text);
        QFETCH(QString, asked);
        const std::optional<QUrl> address = LinkCheckService::checkableAddress(text);
        // No address and an empty string compare as equal here, which lets the table write "never
        // fetched" as "".
        QCOMPARE(address ? address->toString() : QString(), asked);
    }

    // Skipped links stay outside the total: three go in, and the report says total 1 and skipped
    // 2.
    void otherSchemesAreCountedNotFetched()
    {
        const LinkCheckReport report = check(numbered(
            {QStringLiteral("mailto:someone@127.0.0.1"), QStringLiteral("file:///etc/passwd"), m_server->url(QStringLiteral("/ok"))}));
        QCOMPARE(report.skipped, 2);
        QCOMPARE(report.total, 1);
        QCOMPARE(report.fine, 1);
        // The mail address names the server's own host, so a request wrongly made for it could
        // show up in this count.
        QCOMPARE(m_server->requests().size(), 1);
    }

    void scopeOfACheck()
    {
        ServiceLibrary library(Instant::fromUtc(2025, 1, 1));
        library.addCategories({Fixtures::category(QStringLiteral("top"), std::nullopt, QStringLiteral("Top")),
                               Fixtures::category(QStringLiteral("child"), QStringLiteral("top"), QStringLiteral("Child")),
                               Fixtures::category(QStringLiteral("grandchild"), QStringLiteral("child"), QStringLiteral("Grand")),
                               Fixtures::category(QStringLiteral("other"), std::nullopt, QStringLiteral("Other"))});
        // Placed below "top", so the check of "top" passes by it, and a request for it by id can
        // be tried as well.
        Category trashedCategory = Fixtures::category(QStringLiteral("gone"), QStringLiteral("top"), QStringLiteral("Gone"));
        trashedCategory.deletedAt = Instant::fromUtc(2025, 1, 1);
        library.addCategories({trashedCategory});
        // By its title this link would come first in the lists below, so it is easily seen if a
        // link in the trash is let in.
        Link trashed = Fixtures::link(QStringLiteral("l-trashed"), QStringLiteral("top"), QStringLiteral("A trashed"), QStringLiteral("http://a/"));
        trashed.deletedAt = Instant::fromUtc(2025, 1, 1);
        library.addLinks({Fixtures::link(QStringLiteral("l-top"), QStringLiteral("top"), QStringLiteral("d top"), QStringLiteral("http://a/1")),
                          Fixtures::link(QStringLiteral("l-grand"), QStringLiteral("grandchild"), QStringLiteral("b grand"), QStringLiteral("http://a/2")),
                          Fixtures::link(QStringLiteral("l-child"), QStringLiteral("child"), QStringLiteral("C child"), QStringLiteral("http://a/3")),
                          Fixtures::link(QStringLiteral("l-other"), QStringLiteral("other"), QStringLiteral("e other"), QStringLiteral("http://a/4")),
                          trashed});

        // Turns a missing list into an empty one, so a category that was wrongly refused shows up
        // as a difference in the comparison and not as a crash.
        const auto ids = [](const std::optional<QList<LinkToCheck>> &links) {
            QStringList out;
            for (const LinkToCheck &l : links.value_or(QList<LinkToCheck>()))
                out << l.linkId;
            return out;
        };
        const auto everything = TestAsync::await(LinkCheckService::linksToCheck(library.links, library.categories, std::nullopt));
        // Sorted by title without regard to case: "b grand", "C child", "d top", "e other". A
        // plain comparison of characters would put "C child" first, as capitals sort before small
        // letters.
        QCOMPARE(ids(everything), (QStringList{"l-grand", "l-child", "l-top", "l-other"}));
        const auto underTop = TestAsync::await(LinkCheckService::linksToCheck(library.links, library.categories, QStringLiteral("top")));
        // The scope reaches down through all levels: "grandchild" lies two below "top".
        QCOMPARE(ids(underTop), (QStringList{"l-grand", "l-child", "l-top"}));
        const auto underChild = TestAsync::await(LinkCheckService::linksToCheck(library.links, library.categories, QStringLiteral("child")));
        QCOMPARE(ids(underChild), (QStringList{"l-grand", "l-child"}));
        // No value, and not an empty list: a category in the trash is treated like an id that does
        // not exist, as the next line shows, so a caller can tell both from a category without
        // links.
        QVERIFY(!TestAsync::await(LinkCheckService::linksToCheck(library.links, library.categories, QStringLiteral("gone"))));
        QVERIFY(!TestAsync::await(LinkCheckService::linksToCheck(library.links, library.categories, QStringLiteral("nope"))));
    }

    void storedReport()
    {
        QTemporaryDir dir;
        const LinkCheckStore store(dir.filePath(LinkCheckStore::fileName));
        // A file that does not exist yet means no report.
        QVERIFY(!store.load());

        const LinkCheckReport report = check(numbered({m_server->url(QStringLiteral("/gone")), m_server->url(QStringLiteral("/old")),
                                                        m_server->url(QStringLiteral("/ok")), m_server->refusedUrl()}));
        // Four links less the fine "/ok". Broken and moved entries are both present, so the new
        // address is stored and read back too.
        QCOMPARE(report.problems.size(), 3);
        QVERIFY(store.save(report));
        const std::optional<LinkCheckReport> back = store.load();
        QVERIFY(back);
        QCOMPARE(*back, report);

        // A later report replaces the whole file.
        LinkCheckReport later = report;
        // One entry fewer makes a shorter report, so remains of the longer first one would show if
        // the file were written over in place.
        later.problems.removeFirst();
        // Gives the category id a value, so that field is seen to survive saving as well.
        later.categoryId = QStringLiteral("cat");
        QVERIFY(store.save(later));
        QCOMPARE(*store.load(), later);
    }

    void damagedFileMeansNoResults_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // One sound report from which most rows are made by a single change, so a refusal can be
        // put down to that change.
        const QByteArray good = LinkCheckStore::toJson(LinkCheckReport{Instant::fromUtc(2025, 5, 1), std::nullopt, 2, 2, 0, 0, true,
                                                                       {{QStringLiteral("x"), QStringLiteral("T"), QStringLiteral("http://h/"),
                                                                         {LinkCheckGroup::moved, LinkCheckReason::httpStatus, 301, QStringLiteral("http://h/new")}}}});
        // Without this the table could prove nothing: if the sound report were refused too, the
        // rows made from it would pass for the wrong reason.
        QVERIFY(LinkCheckStore::fromJson(good));
        QTest::newRow("cut short") << good.left(good.size() / 2);
        // The length is given because the bytes start with a zero, at which a plain C string would
        // end: 2 control bytes + 7 letters = 9.
        QTest::newRow("not JSON") << QByteArray("\x00\x01garbage", 9);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("a list, not an object") << QByteArray("[1,2]");
        // replace() changes the copy and leaves good alone. It needs the exact spelling toJson()
        // writes; if the text were not found, the bytes would stay sound, load() would succeed and
        // the row would fail.
        QTest::newRow("unknown version") << QByteArray(good).replace("\"version\":1", "\"version\":7");
        QTest::newRow("unknown group") << QByteArray(good).replace("\"moved\"", "\"lost\"");
        QTest::newRow("moved without its new address") << QByteArray(good).replace("\"newUrl\"", "\"other\"");
        QTest::newRow("negative count") << QByteArray(good).replace("\"total\":2", "\"total\":-2");
        // Spaces after the object are still valid JSON, so the size limit is the one reason left
        // to refuse this file.
        QTest::newRow("too large") << good + QByteArray(LinkCheckStore::maxFileBytes, ' ');
    }

    void damagedFileMeansNoResults()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(LinkCheckStore::fileName);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closed before loading, as buffered bytes might otherwise not be in the file yet.
        file.close();
        QVERIFY(!LinkCheckStore(path).load());
    }

    void commandLine()
    {
        // A new value for each run, which the child processes inherit through cli().
        qputenv("QUILLBOX_INSTANCE_KEY", QUuid::createUuid().toByteArray(QUuid::WithoutBraces));
        ServiceLibrary library(Instant::fromUtc(2025, 1, 1));
        library.addCategories({Fixtures::category(QStringLiteral("top"), std::nullopt, QStringLiteral("Top")),
                               Fixtures::category(QStringLiteral("sub"), QStringLiteral("top"), QStringLiteral("Sub")),
                               Fixtures::category(QStringLiteral("side"), std::nullopt, QStringLiteral("Side"))});
        // "/away" by name, so that the unknown host is not all the names there are.
        const QStringList cases{"/ok", "/gone", "/error", "/old", "/kept", "localhost/away", "/no-head", "/slow", "refused", "unknown host"};
        QList<Link> links;
        // Odd positions go to "sub" and even ones to "side". The second run, on "Top", depends on
        // this, so inserting a case in the middle of the list changes its expected lines and
        // counts.
        for (qsizetype i = 0; i < cases.size(); ++i)
            links.append(Fixtures::link(QStringLiteral("link-%1").arg(i), i % 2 ? QStringLiteral("sub") : QStringLiteral("side"),
                                        QStringLiteral("Case %1").arg(i), addressOf(cases.at(i))));
        library.addLinks(links);
        // Comes before the raw query and before another process opens the same library, as both
        // have to see the links just added.
        library.lib.db->drain();
        // A fingerprint of the links for the comparison at the end. COALESCE is needed because
        // joining NULL with || gives NULL, and group_concat leaves NULL out: links that are not in
        // the trash would drop from the text.
        const QString before = library.lib.rawScalar(QStringLiteral("SELECT group_concat(id || url || updated_at || COALESCE(deleted_at, ''), ',') FROM links"));

        const CliRun json = cli({QStringLiteral("check-links"), QStringLiteral("--json")}, library.lib.dir.path());
        // Finding broken links is a result and not a failure, so the exit code is still 0.
        QVERIFY2(json.code == 0, json.err.constData());
        // Progress goes to a terminal only; this is a pipe.
        QVERIFY2(json.err.isEmpty(), json.err.constData());
        const QJsonObject root = QJsonDocument::fromJson(json.out).object();
        // The groups add up to it: fine 3 ("/ok", "/away", "/no-head"), broken 3 ("/gone",
        // refused, unknown host), moved 2 ("/old", "/kept"), unreachable 2 ("/error", "/slow").
        QCOMPARE(root.value("checked").toInt(), 10);
        QCOMPARE(root.value("fine").toInt(), 3);
        QCOMPARE(root.value("broken").toInt(), 3);
        QCOMPARE(root.value("moved").toInt(), 2);
        QCOMPARE(root.value("unreachable").toInt(), 2);
        QHash<QString, QJsonObject> byUrl;
        for (const QJsonValue &v : root.value("problems").toArray())
            byUrl.insert(v.toObject().value("url").toString(), v.toObject());
        // An address that is not in the output yields an empty object, so its group compares as ""
        // and fails. Without an HTTP status the key must be present with the value null: a missing
        // key is undefined in Qt, for which isNull() is false.
        const auto expect = [&](const QString &what, const char *group, int status, const QString &newUrl = {}) {
            const QJsonObject item = byUrl.value(addressOf(what));
            QCOMPARE(item.value("group").toString(), QString::fromLatin1(group));
            if (status > 0)
                QCOMPARE(item.value("status").toInt(), status);
            else
                QVERIFY(item.value("status").isNull());
            QCOMPARE(item.value("newUrl").toString(), newUrl);
        };
        expect(QStringLiteral("/gone"), "broken", 404);
        expect(QStringLiteral("/error"), "unreachable", 500);
        expect(QStringLiteral("/old"), "moved", 301, m_server->url(QStringLiteral("/new")));
        expect(QStringLiteral("/kept"), "moved", 308, m_server->url(QStringLiteral("/kept-new")));
        expect(QStringLiteral("/slow"), "unreachable", 0);
        expect(QStringLiteral("refused"), "broken", 0);
        expect(QStringLiteral("unknown host"), "broken", 0);
        // 10 links less 3 fine ones. An address listed twice would take one place in the hash.
        QCOMPARE(byUrl.size(), 7);
        // "/old" is at position 3, an odd one, so it lies in "Sub" and is shown with the path from
        // the top category down.
        QCOMPARE(byUrl.value(addressOf(QStringLiteral("/old"))).value("category").toString(), QStringLiteral("Top/Sub"));

        // One category with those below it, as lines of text.
        const CliRun text = cli({QStringLiteral("check-links"), QStringLiteral("--category"), QStringLiteral("Top")}, library.lib.dir.path());
        QVERIFY2(text.code == 0, text.err.constData());
        // Leaving out empty parts drops the piece after the last line break, which would otherwise
        // count as a line.
        const QStringList lines = QString::fromUtf8(text.out).split(u'\n', Qt::SkipEmptyParts);
        // The odd cases are filed under Top/Sub: /gone, /old, /away, /slow, unknown host.
        QCOMPARE(lines.size(), 4 + 1);
        // The fields are separated by tabs: group, status, address, detail, title. The detail is
        // empty here, as the status already says why, hence the two tabs in a row.
        QVERIFY(lines.contains(QStringLiteral("broken\t404\t%1\t\tCase 1").arg(addressOf("/gone"))));
        QVERIFY(lines.contains(QStringLiteral("moved\t301\t%1\t-> %2\tCase 3").arg(addressOf("/old"), m_server->url("/new"))));
        // Without an HTTP status the second field is a dash and the detail names the reason.
        QVERIFY(lines.contains(QStringLiteral("unreachable\t-\t%1\ttimeout\tCase 7").arg(addressOf("/slow"))));
        // Broken, and not offline, because "localhost/away" at position 5 is in this half too and
        // its name was found.
        QVERIFY(lines.contains(QStringLiteral("broken\t-\t%1\thostNotFound\tCase 9").arg(LinkCheckServer::unknownHostUrl())));
        QCOMPARE(lines.last(), QStringLiteral("Checked 5 links: 1 fine, 2 broken, 1 moved, 1 unreachable."));

        const CliRun missing = cli({QStringLiteral("check-links"), QStringLiteral("--category"), QStringLiteral("Nowhere")}, library.lib.dir.path());
        // A category that cannot be found is an error, unlike a check that finds bad links.
        QCOMPARE(missing.code, 1);

        // The library is as it was.
        const QString after = library.lib.rawScalar(QStringLiteral("SELECT group_concat(id || url || updated_at || COALESCE(deleted_at, ''), ',') FROM links"));
        QCOMPARE(after, before);
        // The command prints its report but does not leave the stored one behind in the library
        // folder.
        QVERIFY(!QFile::exists(library.lib.dir.filePath(LinkCheckStore::fileName)));

        // A library whose host names are all not found: the command says the
        // computer seems offline and lists no link.
        ServiceLibrary unreachable(Instant::fromUtc(2025, 1, 1));
        unreachable.addCategories({Fixtures::category(QStringLiteral("top"), std::nullopt, QStringLiteral("Top"))});
        unreachable.addLinks({Fixtures::link(QStringLiteral("a"), QStringLiteral("top"), QStringLiteral("A"), addressOf("a.invalid")),
                              Fixtures::link(QStringLiteral("b"), QStringLiteral("top"), QStringLiteral("B"), addressOf("b.invalid"))});
        unreachable.lib.db->drain();
        const CliRun offline = cli({QStringLiteral("check-links"), QStringLiteral("--json")}, unreachable.lib.dir.path());
        QCOMPARE(offline.code, 1);
        // With no result there is no JSON either, so a program reading the output cannot take an
        // offline run for an empty list of problems; the message goes to the error stream.
        QVERIFY(offline.out.isEmpty());
        QVERIFY2(offline.err.contains("offline"), offline.err.constData());
    }
};

int main(int argc, char *argv[])
{
    // Stands in for the usual application object because networkDeletedAsSoonAsAProbeEnds() asks
    // it whether a network reply is being called. It is made before the tests run, as network
    // requests and awaited tasks need its event loop.
    DeliveryTrackingApplication app(argc, argv);
    TstLinkCheck test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_link_check.moc"
