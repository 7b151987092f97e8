#pragma once

#include "features/sync/data/google_config.h"
#include "features/sync/data/http_exchange.h"
#include "features/sync/data/oauth_credentials.h"

#include <QCoroTask>

class QNetworkAccessManager;

// An HTTP client that signs every request with the current access token and
// first renews the token with the refresh token when it has expired.
class AuthorizedClient {
public:
    // A token this close to its expiry counts as expired, so it does not run
    // out while a request is on the way.
    static constexpr qint64 expiryMarginSeconds = 30;

    // `idleTimeLimitMs` bounds the wait for a silent server: the token
    // renewal as a whole, every other request while no bytes move.
    AuthorizedClient(QNetworkAccessManager &nam, GoogleConfig config, OAuthCredentials credentials,
                     int idleTimeLimitMs = kGoogleIdleTimeLimitMs);

    // Raises TokenEndpointException when an expired token cannot be renewed;
    // other failures (time-outs too) come back as the response.
    QCoro::Task<HttpResponse> send(QByteArray verb, QNetworkRequest request, QByteArray body);
    // As send, refusing an answer longer than `maxBodyBytes` (tooLarge set).
    QCoro::Task<HttpResponse> sendCapped(QByteArray verb, QNetworkRequest request, QByteArray body,
                                         qint64 maxBodyBytes);

    const OAuthCredentials &credentials() const { return m_credentials; }
    QNetworkAccessManager &network() { return m_nam; }

private:
    QCoro::Task<> ensureFreshToken();

    QNetworkAccessManager &m_nam;
    GoogleConfig m_config;
    OAuthCredentials m_credentials;
    int m_idleTimeLimitMs;
};
