#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QNetworkRequest>

class QNetworkAccessManager;

// The complete answer of one HTTP request. `status` is 0 when no answer
// arrived (no network, aborted, timed out).
struct HttpResponse {
    int status = 0;
    QByteArray body;
    bool timedOut = false;

    bool isSuccess() const { return status >= 200 && status < 300; }
};

// Sends one request and waits for its complete answer; never raises. A
// positive `timeoutMs` aborts the request after that time (timedOut set).
QCoro::Task<HttpResponse> sendHttp(QNetworkAccessManager &nam, QByteArray verb, QNetworkRequest request,
                                   QByteArray body, int timeoutMs);

// Ends every request still running on `nam` (their waiters see no answer)
// and releases it once the event loop is back.
void closeHttpClient(QNetworkAccessManager *nam);
