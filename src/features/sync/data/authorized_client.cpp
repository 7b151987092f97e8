/*
 * Sends requests under a bearer token whose expiry is checked before each one. Both send methods
 * meet in sendCapped, which awaits any renewal, adds the header and passes the idle and total
 * limits to sendHttp. Renewed credentials replace the stored ones, so later requests share them.
 */
#include "features/sync/data/authorized_client.h"

#include "core/utils/clock.h"
#include "features/sync/data/google_token_endpoint.h"

AuthorizedClient::AuthorizedClient(QNetworkAccessManager &nam, GoogleConfig config, OAuthCredentials credentials,
                                   int idleTimeLimitMs)
    : m_nam(nam), m_config(std::move(config)), m_credentials(std::move(credentials)),
      m_idleTimeLimitMs(idleTimeLimitMs)
{
}

QCoro::Task<> AuthorizedClient::ensureFreshToken()
{
    // A token expiring at 12:00:00 is still used at 11:59:29 and renewed from 11:59:30 on.
    if (systemUtcNow().plusSeconds(expiryMarginSeconds) < m_credentials.expiresAt)
        co_return;
    GoogleTokenEndpoint endpoint(m_nam, m_config);
    QString refreshToken = m_credentials.refreshToken;
    QStringList scopes = m_credentials.scopes;
    OAuthCredentials renewed = co_await endpoint.refresh(std::move(refreshToken), std::move(scopes), m_idleTimeLimitMs);
    // Reached only when the renewal succeeded; an exception leaves the old credentials in place.
    m_credentials = std::move(renewed);
}

QCoro::Task<HttpResponse> AuthorizedClient::send(QByteArray verb, QNetworkRequest request, QByteArray body)
{
    // A negative cap means the body has no size limit.
    co_return co_await sendCapped(std::move(verb), std::move(request), std::move(body), -1);
}

QCoro::Task<HttpResponse> AuthorizedClient::sendCapped(QByteArray verb, QNetworkRequest request, QByteArray body,
                                                       qint64 maxBodyBytes)
{
    co_await ensureFreshToken();
    request.setRawHeader("Authorization", "Bearer " + m_credentials.accessToken.toUtf8());
    HttpLimits limits;
    limits.idleMs = m_idleTimeLimitMs;
    limits.totalMs = kGoogleTotalTimeLimitMs;
    limits.maxBodyBytes = maxBodyBytes;
    co_return co_await sendHttp(m_nam, std::move(verb), std::move(request), std::move(body), limits);
}
