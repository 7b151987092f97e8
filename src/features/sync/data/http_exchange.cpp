#include "features/sync/data/http_exchange.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include <memory>

QCoro::Task<HttpResponse> sendHttp(QNetworkAccessManager &nam, QByteArray verb, QNetworkRequest request,
                                   QByteArray body, int timeoutMs)
{
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = nam.sendCustomRequest(request, verb, body);
    auto timedOut = std::make_shared<bool>(false);
    if (timeoutMs > 0) {
        QPointer<QNetworkReply> guard(reply);
        QTimer::singleShot(timeoutMs, reply, [guard, timedOut] {
            if (guard && guard->isRunning()) {
                *timedOut = true;
                guard->abort();
            }
        });
    }
    co_await reply;
    HttpResponse response;
    response.timedOut = *timedOut;
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->isOpen())
        response.body = reply->readAll();
    reply->deleteLater();
    co_return response;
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
