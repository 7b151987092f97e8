#include "features/link_check/data/http_link_probe.h"

#include "core/network/reply_finished.h"
#include "core/network/reply_holder.h"
#include "core/network/web_fetch.h"

#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

const QByteArray userAgent = QByteArrayLiteral("Quillbox/1.0 (+link-check)");

enum class Ending { status, hostNotFound, refused, timeout, cancelled, tooManyRedirects, redirectRefused, network };

// How one method's exchange ended, after its redirects.
struct Exchange {
    Ending ending = Ending::network;
    int status = 0;
    // Where the permanent redirects at the start of the chain lead; empty
    // when the address itself answered or the first redirect was temporary.
    QUrl movedTo;
    // The status of the first of those redirects (301 or 308).
    int movedStatus = 0;
};

// Shared with the reply's callbacks, so a late callback never touches a
// finished coroutine.
struct HopState {
    bool timedOut = false;
    bool headersIn = false;
    int status = 0;
    QByteArray location;
};

// Ends the exchange at once. Safe inside the reply's own signals: the waiting
// coroutine resumes from the event loop (ReplyFinished), not from the
// finished signal abort() emits here. A reply that already failed is on its
// way to finishing and is left as it is: aborting it as well makes Qt report
// the error twice.
void stop(QNetworkReply *reply)
{
    if (!reply->isFinished() && reply->error() == QNetworkReply::NoError)
        reply->abort();
}

void takeHeaders(QNetworkReply *reply, HopState &state)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return;
    state.headersIn = true;
    state.status = status.toInt();
    state.location = reply->rawHeader("Location");
}

QCoro::Task<Exchange> exchange(QNetworkAccessManager *network, QUrl url, QByteArray method,
                               std::chrono::milliseconds timeout, std::function<bool()> stopped)
{
    const QDeadlineTimer deadline(timeout);
    Exchange out;
    bool permanentSoFar = true;
    for (int redirects = 0;; ++redirects) {
        if (stopped && stopped()) {
            out.ending = Ending::cancelled;
            co_return out;
        }
        QNetworkRequest request(url);
        request.setRawHeader("User-Agent", userAgent);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        const ReplyHolder held(method == "HEAD" ? network->head(request) : network->get(request));
        QNetworkReply *reply = held.get();
        auto state = std::make_shared<HopState>();
        // A GET ends as soon as the answer's headers are in: the body says
        // nothing more about whether the address works.
        const bool isGet = method != "HEAD";
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, state, isGet] {
            takeHeaders(reply, *state);
            // An error status ends the reply by itself; aborting it as well
            // races Qt's own error and makes it report the error twice.
            if (state->headersIn && isGet && state->status < 400)
                stop(reply);
        });
        auto *timer = new QTimer(reply);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, reply, [reply, state] {
            state->timedOut = true;
            stop(reply);
        });
        // Finished in time counts as in time, however late the coroutine resumes.
        QObject::connect(reply, &QNetworkReply::finished, timer, &QTimer::stop);
        timer->start(std::max<qint64>(0, deadline.remainingTime()));

        if (!co_await ReplyFinished(reply)) {
            // Deleted with its manager: the check that asked is over.
            out.ending = Ending::cancelled;
            co_return out;
        }
        if (!state->headersIn)
            takeHeaders(reply, *state);

        if (state->timedOut && !state->headersIn) {
            out.ending = Ending::timeout;
            co_return out;
        }
        if (!state->headersIn) {
            switch (reply->error()) {
            case QNetworkReply::HostNotFoundError:
                out.ending = Ending::hostNotFound;
                break;
            case QNetworkReply::ConnectionRefusedError:
                out.ending = Ending::refused;
                break;
            case QNetworkReply::TimeoutError:
                out.ending = Ending::timeout;
                break;
            case QNetworkReply::OperationCanceledError:
                out.ending = Ending::cancelled;
                break;
            default:
                out.ending = Ending::network;
                break;
            }
            co_return out;
        }
        out.status = state->status;
        if (WebFetch::isRedirect(state->status) && !state->location.isEmpty()) {
            const QUrl target = WebFetch::redirectTarget(url, state->location);
            if (redirects >= WebFetch::maxRedirects) {
                out.ending = Ending::tooManyRedirects;
                co_return out;
            }
            if (!WebFetch::mayFollowRedirect(url, target)) {
                out.ending = Ending::redirectRefused;
                co_return out;
            }
            // Only a chain that starts permanent says the saved address
            // moved; after a temporary hop the rest is the site's business.
            permanentSoFar = permanentSoFar && WebFetch::isPermanentRedirect(state->status);
            if (permanentSoFar) {
                out.movedTo = target;
                if (redirects == 0)
                    out.movedStatus = state->status;
            }
            url = target;
            continue;
        }
        out.ending = Ending::status;
        co_return out;
    }
}

bool headRefused(const Exchange &head)
{
    switch (head.ending) {
    case Ending::status:
        return head.status >= 400;
    case Ending::network:
    case Ending::tooManyRedirects:
        return true;
    default:
        return false;
    }
}

LinkCheckOutcome outcomeOf(const Exchange &e)
{
    LinkCheckOutcome out;
    out.httpStatus = e.status;
    switch (e.ending) {
    case Ending::status:
        if (e.status >= 500) {
            // The server is there but failing: often for a while only.
            out.group = LinkCheckGroup::unreachable;
            out.reason = LinkCheckReason::httpStatus;
        } else if (e.status >= 400) {
            out.group = LinkCheckGroup::broken;
            out.reason = LinkCheckReason::httpStatus;
        } else if (!e.movedTo.isEmpty()) {
            out.group = LinkCheckGroup::moved;
            out.reason = LinkCheckReason::httpStatus;
            out.httpStatus = e.movedStatus;
            out.newUrl = e.movedTo.toString(QUrl::FullyEncoded);
        }
        break;
    case Ending::hostNotFound:
        // Broken only when other names were found in the same check; the
        // check decides that once it has them all.
        out.group = LinkCheckGroup::unreachable;
        out.reason = LinkCheckReason::hostNotFound;
        break;
    case Ending::refused:
        out.group = LinkCheckGroup::broken;
        out.reason = LinkCheckReason::connectionRefused;
        break;
    case Ending::timeout:
        out.group = LinkCheckGroup::unreachable;
        out.reason = LinkCheckReason::timeout;
        break;
    case Ending::tooManyRedirects:
        out.group = LinkCheckGroup::unreachable;
        out.reason = LinkCheckReason::tooManyRedirects;
        break;
    case Ending::redirectRefused:
        out.group = LinkCheckGroup::unreachable;
        out.reason = LinkCheckReason::redirectRefused;
        break;
    case Ending::cancelled:
    case Ending::network:
        out.group = LinkCheckGroup::unreachable;
        out.reason = LinkCheckReason::networkError;
        break;
    }
    return out;
}

} // namespace

namespace HttpLinkProbe {

QCoro::Task<LinkCheckOutcome> probe(QNetworkAccessManager *network, QUrl url, std::chrono::milliseconds timeout,
                                    std::function<bool()> stopped)
{
    auto headTask = exchange(network, url, QByteArrayLiteral("HEAD"), timeout, stopped);
    Exchange result = co_await headTask;
    if (headRefused(result)) {
        auto getTask = exchange(network, url, QByteArrayLiteral("GET"), timeout, stopped);
        result = co_await getTask;
    }
    co_return outcomeOf(result);
}

} // namespace HttpLinkProbe
