/*
 * Runs one HTTP exchange as a coroutine around a QNetworkReply. Timers and reply signals record
 * the body and the reason for stopping in a shared Transfer, and queue an abort when a limit is
 * passed. The coroutine wakes when the reply finishes and builds the response from that state.
 * Closing a client aborts its running replies, which wakes their coroutines the same way.
 */
#include "features/sync/data/http_exchange.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {
// What the reply's callbacks share with the waiting coroutine.
struct Transfer {
    QByteArray body;
    bool timedOut = false;
    bool tooLarge = false;
};

// Aborts from the event loop rather than inside one of the reply's own
// signals, so the waiting coroutine never resumes inside that callback.
void abortLater(QNetworkReply *reply)
{
    // The reply is the context object, so the queued call is dropped if the reply is deleted
    // first. It may also finish before the call arrives, hence the test inside.
    QMetaObject::invokeMethod(reply, [reply] {
        if (reply->isRunning())
            reply->abort();
    }, Qt::QueuedConnection);
}
} // namespace

QCoro::Task<HttpResponse> sendHttp(QNetworkAccessManager &nam, QByteArray verb, QNetworkRequest request,
                                   QByteArray body, HttpLimits limits)
{
    // A redirect comes back as its 3xx status instead of being followed, so tokens in the header
    // or form are not sent on to another address.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = nam.sendCustomRequest(request, verb, body);
    // Shared ownership keeps the state alive for callbacks that stay connected after the coroutine
    // has returned.
    auto transfer = std::make_shared<Transfer>();

    // Serves both time limits; once the answer is marked too large, a time-out is no longer
    // recorded.
    const auto giveUp = [reply, transfer] {
        if (reply->isRunning() && !transfer->tooLarge) {
            transfer->timedOut = true;
            abortLater(reply);
        }
    };
    if (limits.totalMs > 0)
        QTimer::singleShot(limits.totalMs, reply, giveUp);
    if (limits.idleMs > 0) {
        auto *idle = new QTimer(reply);
        idle->setSingleShot(true);
        QObject::connect(idle, &QTimer::timeout, reply, giveUp);
        // Each progress signal restarts the wait: at 30000 ms, a transfer that moves bytes every
        // 20 seconds never reaches this limit and is left to totalMs.
        const auto moved = [idle, ms = limits.idleMs] { idle->start(ms); };
        QObject::connect(reply, &QNetworkReply::uploadProgress, idle, moved);
        QObject::connect(reply, &QNetworkReply::downloadProgress, idle, moved);
        idle->start(limits.idleMs);
    }
    const qint64 maxBytes = limits.maxBodyBytes;
    const auto overflow = [reply, transfer] {
        // Set before the queued abort runs, so data arriving in between is not added to the
        // emptied body.
        transfer->tooLarge = true;
        transfer->body = QByteArray();
        abortLater(reply);
    };
    if (maxBytes >= 0) {
        // A declared length over the limit is refused before any of it is read.
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, transfer, maxBytes, overflow] {
            // Without a Content-Length the value is invalid, and the running count in readyRead
            // enforces the limit instead.
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (!transfer->tooLarge && length.isValid() && length.toLongLong() > maxBytes)
                overflow();
        });
    }
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, transfer, maxBytes, overflow] {
        if (transfer->tooLarge)
            return;
        transfer->body += reply->readAll();
        // With a limit of 100, a body of 100 bytes passes and one of 101 is refused.
        if (maxBytes >= 0 && transfer->body.size() > maxBytes)
            overflow();
    });

    co_await reply;
    HttpResponse response;
    response.timedOut = transfer->timedOut;
    response.tooLarge = transfer->tooLarge;
    // With no HTTP answer the attribute is invalid and converts to 0. An abort in mid-body can
    // leave a real 200 here, which is why isSuccess also looks at the flags.
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!response.tooLarge) {
        // Collects bytes not yet taken by readyRead, so the size has to be tested once more. An
        // aborted reply may already be closed and is not read.
        if (reply->isOpen())
            transfer->body += reply->readAll();
        if (maxBytes >= 0 && transfer->body.size() > maxBytes)
            response.tooLarge = true;
        else
            response.body = std::move(transfer->body);
    }
    // Deletion is deferred because the coroutine may be running inside the reply's own finished
    // signal.
    reply->deleteLater();
    co_return response;
}

QCoro::Task<HttpResponse> sendHttp(QNetworkAccessManager &nam, QByteArray verb, QNetworkRequest request,
                                   QByteArray body, int timeoutMs)
{
    HttpLimits limits;
    limits.totalMs = timeoutMs;
    co_return co_await sendHttp(nam, std::move(verb), std::move(request), std::move(body), limits);
}

void closeHttpClient(QNetworkAccessManager *nam)
{
    if (!nam)
        return;
    // Replies are children of their manager and would be deleted with it, so running ones are
    // aborted first to let their waiters finish.
    const auto replies = nam->findChildren<QNetworkReply *>();
    for (QNetworkReply *reply : replies) {
        if (reply->isRunning())
            reply->abort();
    }
    nam->deleteLater();
}
