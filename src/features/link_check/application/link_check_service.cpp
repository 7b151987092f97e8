#include "features/link_check/application/link_check_service.h"

#include "core/utils/answer_box.h"
#include "core/utils/clock.h"
#include "core/utils/url_helpers.h"
#include "features/categories/data/category_repository.h"
#include "features/categories/domain/category_tree.h"
#include "features/link_check/data/http_link_probe.h"
#include "features/links/data/link_repository.h"

#include <QHash>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSet>

#include <algorithm>
#include <deque>

namespace {

// Distinct host names that all failed to be looked up, with none found,
// after which the check stops: the computer seems to be offline.
constexpr int kOfflineAfterNames = 10;

// A host given by name, not as an IP address: its address had to be looked up.
bool isHostName(const QString &host)
{
    return !host.isEmpty() && QHostAddress(host).isNull();
}

// Whether the outcome shows that the link's host name was looked up: a
// server answered, refused the connection or sent redirects.
bool hostWasFound(const LinkCheckOutcome &outcome)
{
    if (outcome.group == LinkCheckGroup::fine || outcome.group == LinkCheckGroup::moved)
        return true;
    switch (outcome.reason) {
    case LinkCheckReason::httpStatus:
    case LinkCheckReason::connectionRefused:
    case LinkCheckReason::tooManyRedirects:
    case LinkCheckReason::redirectRefused:
        return true;
    default:
        return false;
    }
}

// One check under way. Shared by the probes in flight, so it lives until
// the last of them has answered, even when the check was cancelled.
struct Run : std::enable_shared_from_this<Run> {
    // The links of one host: indexes still waiting, and requests under way. `queued` keeps a host
    // from standing in `ready` twice.
    struct Host {
        std::deque<int> pending;
        int active = 0;
        bool queued = false; // in `ready`
    };

    LinkCheckLimits limits;
    std::unique_ptr<QNetworkAccessManager> network;
    QList<QUrl> addresses;
    QList<std::optional<LinkCheckOutcome>> outcomes;
    QList<QString> hostOf;
    QHash<QString, Host> hosts;
    // Hosts with a link waiting and room for one more request, in turn.
    std::deque<QString> ready;
    int active = 0;
    int done = 0;
    bool cancelled = false;
    // Host names found, and host names not found, so far.
    QSet<QString> foundNames;
    QSet<QString> missingNames;
    // Host names whose check ended some other way (no answer in time, ...):
    // their lookup may well have worked.
    bool otherNameEndings = false;
    bool offline = false;
    LinkCheckService::Progress progress;
    std::shared_ptr<AnswerBox> finished = std::make_shared<AnswerBox>();

    void enqueue(int index)
    {
        const QString host = addresses.at(index).host().toLower();
        // Appended in step with the index, so enqueue() must be called for 0, 1, 2 and so on;
        // answered() finds the host by that index.
        hostOf.append(host);
        Host &h = hosts[host];
        h.pending.push_back(index);
        markReady(host, h);
    }

    void markReady(const QString &name, Host &h)
    {
        if (!h.queued && !h.pending.empty() && h.active < limits.maxPerHost) {
            h.queued = true;
            ready.push_back(name);
        }
    }

    // Starts probes until the total limit is reached or no host is ready. With two per host, and
    // host a having three links and b one, the order is a, b, a; the third link of a waits until
    // answered() makes its host ready again.
    void pump()
    {
        while (!cancelled && active < limits.maxConcurrent && !ready.empty()) {
            const QString name = ready.front();
            ready.pop_front();
            Host &h = hosts[name];
            h.queued = false;
            if (h.pending.empty() || h.active >= limits.maxPerHost)
                continue;
            const int index = h.pending.front();
            h.pending.pop_front();
            ++h.active;
            ++active;
            // Puts the host at the back of the queue if it has more links and room. This and the
            // counters come before the probe starts, since a probe that answers at once re-enters
            // pump().
            markReady(name, h);
            probeOne(shared_from_this(), index);
        }
        finishIfDone();
    }

    void finishIfDone()
    {
        // With no addresses, done and size are both 0, so the run finishes at once. A cancelled
        // run still waits for its active probes to return.
        if (active == 0 && (cancelled || done == addresses.size()))
            finished->set(true);
    }

    void answered(int index, const LinkCheckOutcome &outcome)
    {
        --active;
        Host &h = hosts[hostOf.at(index)];
        --h.active;
        if (!cancelled) {
            outcomes[index] = outcome;
            ++done;
            noteHost(hostOf.at(index), outcome);
            if (progress)
                progress(done, int(addresses.size()));
            markReady(hostOf.at(index), h);
        }
        pump();
    }

    // Whether no host name was found while every one asked about so far was
    // not found.
    bool nothingResolves() const { return foundNames.isEmpty() && !otherNameEndings && !missingNames.isEmpty(); }

    void noteHost(const QString &host, const LinkCheckOutcome &outcome)
    {
        if (!isHostName(host))
            return;
        if (outcome.reason == LinkCheckReason::hostNotFound)
            missingNames.insert(host);
        else if (hostWasFound(outcome))
            foundNames.insert(host);
        else
            otherNameEndings = true;
        // Offline: the rest would only fail the same way, one by one.
        if (nothingResolves() && missingNames.size() >= kOfflineAfterNames) {
            offline = true;
            cancel();
        }
    }

    void cancel()
    {
        if (cancelled)
            return;
        cancelled = true;
        ready.clear();
        // The manager is the parent of its replies, so this finds those in flight. The aborts are
        // queued because abort() emits finished, which could resume a probe in the middle of this
        // loop; a reply deleted meanwhile drops its queued call.
        for (QNetworkReply *reply : network->findChildren<QNetworkReply *>()) {
            QMetaObject::invokeMethod(
                reply,
                [reply] {
                    if (!reply->isFinished() && reply->error() == QNetworkReply::NoError)
                        reply->abort();
                },
                Qt::QueuedConnection);
        }
        finishIfDone();
    }

    // Static, with the run passed by value: the coroutine frame then owns a share of it, which
    // keeps the network manager alive until the probe has answered.
    static QCoro::Task<> probeOne(std::shared_ptr<Run> run, int index)
    {
        // The stop test is asked before each request, so after a cancel a probe starts neither
        // another redirect hop nor its GET retry.
        auto task = HttpLinkProbe::probe(run->network.get(), run->addresses.at(index), run->limits.timeout,
                                         [run] { return run->cancelled; });
        const LinkCheckOutcome outcome = co_await task;
        run->answered(index, outcome);
    }
};

} // namespace

QCoro::Task<LinkCheckReport> LinkCheckService::check(QList<LinkToCheck> links, Progress progress,
                                                     std::shared_ptr<LinkCheckCancel> cancel)
{
    LinkCheckReport report;
    report.checkedAt = systemUtcNow();

    auto run = std::make_shared<Run>();
    run->limits = m_limits;
    run->limits.maxConcurrent = std::max(1, run->limits.maxConcurrent);
    run->limits.maxPerHost = std::max(1, run->limits.maxPerHost);
    run->network = std::make_unique<QNetworkAccessManager>();
    // Checks are anonymous: no cookies are sent or kept.
    run->network->setCookieJar(nullptr);
    run->progress = std::move(progress);

    QList<int> checkedIndex; // per link: its place in the run, or -1
    checkedIndex.reserve(links.size());
    for (const LinkToCheck &link : std::as_const(links)) {
        const std::optional<QUrl> uri = checkableAddress(link.url);
        if (!uri) {
            checkedIndex.append(-1);
            ++report.skipped;
            continue;
        }
        checkedIndex.append(int(run->addresses.size()));
        run->addresses.append(*uri);
    }
    run->outcomes.resize(run->addresses.size());
    for (int i = 0; i < run->addresses.size(); ++i)
        run->enqueue(i);
    report.total = int(run->addresses.size());

    QMetaObject::Connection cancelConnection;
    if (cancel) {
        std::weak_ptr<Run> weak = run;
        cancelConnection = QObject::connect(cancel.get(), &LinkCheckCancel::requested, cancel.get(), [weak] {
            if (auto r = weak.lock())
                r->cancel();
        });
        if (cancel->isRequested())
            run->cancel();
    }
    run->pump();
    auto wait = AnswerBox::wait(run->finished);
    co_await wait;
    QObject::disconnect(cancelConnection);

    report.complete = !run->cancelled;
    // Not one name found, and every one asked about not found: nothing can
    // be said about any link, least of all that it is broken.
    if (run->offline || (report.complete && run->nothingResolves())) {
        report.offline = true;
        for (qsizetype i = 0; i < links.size(); ++i)
            report.checked += checkedIndex.at(i) >= 0 && run->outcomes.at(checkedIndex.at(i)) ? 1 : 0;
        co_return report;
    }
    for (qsizetype i = 0; i < links.size(); ++i) {
        const int at = checkedIndex.at(i);
        if (at < 0 || !run->outcomes.at(at))
            continue;
        ++report.checked;
        const LinkCheckOutcome &outcome = *run->outcomes.at(at);
        if (outcome.group == LinkCheckGroup::fine) {
            ++report.fine;
            continue;
        }
        const LinkToCheck &link = links.at(i);
        LinkCheckOutcome shown = outcome;
        // A name that does not exist while other names were found is gone;
        // when none other was found, the lookup itself may have failed.
        if (shown.reason == LinkCheckReason::hostNotFound) {
            const QString host = run->hostOf.at(at);
            const bool othersFound = run->foundNames.size() > (run->foundNames.contains(host) ? 1 : 0);
            shown.group = othersFound ? LinkCheckGroup::broken : LinkCheckGroup::unreachable;
        }
        report.problems.append({link.linkId, link.title, link.url, shown});
    }
    co_return report;
}

QCoro::Task<std::optional<QList<LinkToCheck>>> LinkCheckService::linksToCheck(LinkRepository &links,
                                                                              CategoryRepository &categories,
                                                                              std::optional<QString> categoryId)
{
    auto linksTask = links.all(false);
    LinkList all = co_await linksTask;
    std::optional<QSet<QString>> within;
    if (categoryId) {
        auto categoriesTask = categories.all(false);
        const CategoryList live = co_await categoriesTask;
        // Below it as the library screens show the tree.
        const EffectiveParents parents = effectiveParents(live);
        QHash<QString, QStringList> children;
        const bool found = parents.contains(*categoryId);
        for (auto it = parents.cbegin(); it != parents.cend(); ++it) {
            if (it.value())
                children[*it.value()].append(it.key());
        }
        if (!found)
            co_return std::nullopt;
        QSet<QString> ids{*categoryId};
        QStringList stack{*categoryId};
        while (!stack.isEmpty()) {
            for (const QString &child : children.value(stack.takeLast())) {
                if (!ids.contains(child)) {
                    ids.insert(child);
                    stack.append(child);
                }
            }
        }
        within = std::move(ids);
    }
    QList<LinkToCheck> out;
    for (const Link &link : std::as_const(all)) {
        if (!link.isActive() || (within && !within->contains(link.categoryId)))
            continue;
        out.append({link.id, link.title, link.url, link.categoryId});
    }
    std::stable_sort(out.begin(), out.end(), [](const LinkToCheck &a, const LinkToCheck &b) {
        return a.title.compare(b.title, Qt::CaseInsensitive) < 0;
    });
    co_return out;
}

std::optional<QUrl> LinkCheckService::checkableAddress(const QString &text)
{
    const QString trimmed = text.trimmed();
    // "name:" followed by anything but a port number names a scheme.
    const qsizetype colon = trimmed.indexOf(u':');
    bool hasScheme = false;
    if (colon > 0) {
        const QUrl parsed(trimmed, QUrl::TolerantMode);
        const QChar after = colon + 1 < trimmed.size() ? trimmed.at(colon + 1) : QChar();
        // "mailto:a@b" has a scheme, while in "localhost:8080/x" the digit after the colon marks a
        // port. For "example.com/a:b" QUrl finds no scheme, as the colon lies in the path.
        hasScheme = !parsed.scheme().isEmpty() && !after.isDigit();
    }
    if (hasScheme) {
        const QUrl parsed(trimmed, QUrl::TolerantMode);
        if (parsed.isValid() && WebFetch::isWebAddress(parsed))
            return parsed;
        return std::nullopt;
    }
    const std::optional<QUrl> uri = toLaunchUri(trimmed);
    if (uri && WebFetch::isWebAddress(*uri))
        return uri;
    return std::nullopt;
}

std::chrono::milliseconds LinkCheckService::timeoutFromEnvironment()
{
    bool ok = false;
    const qint64 ms = qEnvironmentVariable("QUILLBOX_LINK_CHECK_TIMEOUT_MS").toLongLong(&ok);
    // An unset or non-numeric variable leaves ok false. A value out of range is ignored, not
    // clamped: 49 gives the default, not 50.
    if (ok && ms >= 50 && ms <= WebFetch::defaultTimeout.count())
        return std::chrono::milliseconds(ms);
    return WebFetch::defaultTimeout;
}
