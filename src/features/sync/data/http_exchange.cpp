/*
 * Runs one HTTP exchange as a coroutine. Timers and reply signals write into a shared Transfer
 * while the coroutine is suspended, and once it resumes it turns that record and the reply's
 * status into an HttpResponse. Time limits and the size limit end the exchange the same way: set a
 * flag, then abort the reply. Failures are therefore read from flags and a zero status, not caught
 * as exceptions.
 */
#include "features/sync/data/http_exchange.h"

#include "core/network/reply_finished.h"
#include "core/network/reply_holder.h"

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

// Ends the exchange at once. Safe inside the reply's own signals: the waiting
// coroutine resumes from the event loop (ReplyFinished), not from the
// finished signal abort() emits here.
void stop(QNetworkReply *reply)
{
    if (reply->isRunning())
        reply->abort();
}
} // namespace

QCoro::Task<HttpResponse> sendHttp(QNetworkAccessManager &nam, QByteArray verb, QNetworkRequest request,
                                   QByteArray body, HttpLimits limits)
{
    // A redirect comes back as its own 3xx answer, which isSuccess() rejects, so the request's
    // headers are not sent on to another address.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    const ReplyHolder held(nam.sendCustomRequest(request, verb, body));
    QNetworkReply *reply = held.get();
    // Each callback holds its own reference, so the record stays valid whichever of the coroutine
    // and the reply ends first.
    auto transfer = std::make_shared<Transfer>();

    const auto giveUp = [reply, transfer] {
        // The first limit reached wins: a timer firing after an overflow or after the end changes
        // nothing.
        if (reply->isRunning() && !transfer->tooLarge) {
            transfer->timedOut = true;
            stop(reply);
        }
    };
    if (limits.totalMs > 0)
        QTimer::singleShot(limits.totalMs, reply, giveUp);
    if (limits.idleMs > 0) {
        auto *idle = new QTimer(reply);
        idle->setSingleShot(true);
        QObject::connect(idle, &QTimer::timeout, reply, giveUp);
        const auto moved = [idle, ms = limits.idleMs] { idle->start(ms); };
        QObject::connect(reply, &QNetworkReply::uploadProgress, idle, moved);
        QObject::connect(reply, &QNetworkReply::downloadProgress, idle, moved);
        // Started by hand because no progress signal may ever come, as when the server cannot be
        // reached.
        idle->start(limits.idleMs);
    }
    const qint64 maxBytes = limits.maxBodyBytes;
    const auto overflow = [reply, transfer] {
        transfer->tooLarge = true;
        transfer->body = QByteArray();
        stop(reply);
    };
    if (maxBytes >= 0) {
        // A declared length over the limit is refused before any of it is read.
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, transfer, maxBytes, overflow] {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (!transfer->tooLarge && length.isValid() && length.toLongLong() > maxBytes)
                overflow();
        });
    }
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, transfer, maxBytes, overflow] {
        if (transfer->tooLarge)
            return;
        transfer->body += reply->readAll();
        // A body of exactly maxBytes passes: with a limit of 65536, byte 65537 is the first
        // refused. This also catches answers that declare no length.
        if (maxBytes >= 0 && transfer->body.size() > maxBytes)
            overflow();
    });

    const bool present = co_await ReplyFinished(reply);
    HttpResponse response;
    response.timedOut = transfer->timedOut;
    response.tooLarge = transfer->tooLarge;
    // Deleted with its manager (the client was closed): no answer.
    if (!present)
        co_return response;
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!response.tooLarge) {
        // Takes bytes no readyRead delivered, hence the second size check below. An aborted reply
        // is already closed and is not read.
        if (reply->isOpen())
            transfer->body += reply->readAll();
        if (maxBytes >= 0 && transfer->body.size() > maxBytes)
            response.tooLarge = true;
        else
            response.body = std::move(transfer->body);
    }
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
    const auto replies = nam->findChildren<QNetworkReply *>();
    for (QNetworkReply *reply : replies) {
        if (reply->isRunning())
            reply->abort();
    }
    nam->deleteLater();
}
