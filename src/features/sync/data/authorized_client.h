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

    AuthorizedClient(QNetworkAccessManager &nam, GoogleConfig config, OAuthCredentials credentials);

    // Raises TokenEndpointException when an expired token cannot be renewed;
    // other failures come back as the response.
    QCoro::Task<HttpResponse> send(QByteArray verb, QNetworkRequest request, QByteArray body);

    const OAuthCredentials &credentials() const { return m_credentials; }
    QNetworkAccessManager &network() { return m_nam; }

private:
    QCoro::Task<> ensureFreshToken();

    QNetworkAccessManager &m_nam;
    GoogleConfig m_config;
    OAuthCredentials m_credentials;
};
