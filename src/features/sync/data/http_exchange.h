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
    // The answer was longer than the request allowed; the body is dropped.
    bool tooLarge = false;

    bool isSuccess() const { return !timedOut && !tooLarge && status >= 200 && status < 300; }
};

// Bounds of one exchange; a value below zero means no bound.
struct HttpLimits {
    int totalMs = -1;         // the whole exchange
    int idleMs = -1;          // the longest wait with no bytes moving either way
    qint64 maxBodyBytes = -1; // the answer's body
};

// How long a request to Google may sit with nothing arriving, and how long a
// whole transfer may take: the server may be unreachable or stalled, and a
// sync must end rather than show "syncing" forever.
inline constexpr int kGoogleIdleTimeLimitMs = 30 * 1000;
inline constexpr int kGoogleTotalTimeLimitMs = 10 * 60 * 1000;

// Sends one request and waits for its complete answer; never raises. The
// request is aborted when a time limit runs out (timedOut set) or the answer
// grows past maxBodyBytes (tooLarge set).
QCoro::Task<HttpResponse> sendHttp(QNetworkAccessManager &nam, QByteArray verb, QNetworkRequest request,
                                   QByteArray body, HttpLimits limits);

// As above with a limit on the whole exchange only (`timeoutMs` <= 0: none).
QCoro::Task<HttpResponse> sendHttp(QNetworkAccessManager &nam, QByteArray verb, QNetworkRequest request,
                                   QByteArray body, int timeoutMs);

// Ends every request still running on `nam` (their waiters see no answer)
// and releases it once the event loop is back.
void closeHttpClient(QNetworkAccessManager *nam);
