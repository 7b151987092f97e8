/*
 * Posts form-encoded requests to the token and revocation addresses. Code exchange and refresh
 * build different grants but share requestToken, which sends the form, raises on a failed or
 * unreadable answer and otherwise returns parsed credentials. Revocation goes straight to sendHttp
 * and drops the response.
 */
#include "features/sync/data/google_token_endpoint.h"

#include "core/utils/clock.h"
#include "features/sync/data/http_exchange.h"
#include "features/sync/data/token_endpoint_exception.h"
#include "features/sync/data/token_response.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrlQuery>

namespace {
QByteArray formEncode(const QList<QPair<QString, QString>> &fields)
{
    QByteArray out;
    for (const auto &[name, value] : fields) {
        if (!out.isEmpty())
            out += '&';
        // Encoding comes before joining, so a code 4/x+y travels as 4%2Fx%2By; a raw plus sign
        // would be read as a space in a form.
        out += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return out;
}

QNetworkRequest formRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setRawHeader("Accept", "application/json");
    return request;
}
} // namespace

QCoro::Task<OAuthCredentials> GoogleTokenEndpoint::exchangeCode(QByteArray code, QByteArray verifier,
                                                                QString redirectUri, int timeoutMs)
{
    // The server compares the redirect URI and the verifier with the authorisation request that
    // produced the code, so both must come from that same request.
    QByteArray form = formEncode({
        {QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
        {QStringLiteral("code"), QString::fromUtf8(code)},
        {QStringLiteral("code_verifier"), QString::fromLatin1(verifier)},
        {QStringLiteral("redirect_uri"), redirectUri},
        {QStringLiteral("client_id"), m_config.clientId},
        {QStringLiteral("client_secret"), m_config.clientSecret},
    });
    QStringList scopes{GoogleConfig::driveFileScope()};
    co_return co_await requestToken(std::move(form), std::move(scopes), timeoutMs);
}

QCoro::Task<OAuthCredentials> GoogleTokenEndpoint::refresh(QString refreshToken, QStringList scopes, int timeoutMs)
{
    QByteArray form = formEncode({
        {QStringLiteral("grant_type"), QStringLiteral("refresh_token")},
        {QStringLiteral("refresh_token"), refreshToken},
        {QStringLiteral("client_id"), m_config.clientId},
        {QStringLiteral("client_secret"), m_config.clientSecret},
    });
    // The scopes are copied, not moved, because they are needed again after the wait. A refresh
    // answer may carry no new refresh token; without the old one put back, the next renewal would
    // have nothing to send.
    OAuthCredentials credentials = co_await requestToken(std::move(form), scopes, timeoutMs);
    // A refresh keeps the grant it refreshed; the stored scopes stand.
    if (credentials.refreshToken.isEmpty())
        credentials.refreshToken = refreshToken;
    credentials.scopes = scopes;
    co_return credentials;
}

QCoro::Task<> GoogleTokenEndpoint::revoke(QString token, int timeoutMs)
{
    QByteArray form = formEncode({{QStringLiteral("token"), token}});
    QNetworkRequest request = formRequest(m_config.revocationUrl);
    QByteArray verb("POST");
    // sendHttp reports failure in its response instead of raising, and that response is dropped
    // here, so a caller cannot tell whether the revocation took effect.
    co_await sendHttp(m_nam, std::move(verb), std::move(request), std::move(form), timeoutMs);
}

QCoro::Task<OAuthCredentials> GoogleTokenEndpoint::requestToken(QByteArray form, QStringList fallbackScopes,
                                                                int timeoutMs)
{
    QNetworkRequest request = formRequest(m_config.tokenUrl);
    QByteArray verb("POST");
    // Read before sending, so that a lifetime counted from this moment cannot outlast the token:
    // 3600 seconds asked for at 12:00:00 and answered at 12:00:05 end at 13:00:00, not 13:00:05.
    const Instant asked = systemUtcNow();
    // The idle limit keeps its default of -1, so a token call is bounded by total time and size
    // alone.
    HttpLimits limits;
    limits.totalMs = timeoutMs;
    limits.maxBodyBytes = maxAnswerBytes;
    const HttpResponse response = co_await sendHttp(m_nam, std::move(verb), std::move(request), std::move(form), limits);
    // Timed-out and oversized answers fail this test too, even when their HTTP status is 200.
    if (!response.isSuccess())
        throw TokenEndpointException(response.status, response.timedOut);
    std::optional<OAuthCredentials> credentials = parseTokenResponse(response.body, asked, fallbackScopes);
    // A success status with a body the parser rejects is raised with that status, which tells it
    // apart from status 0, no answer.
    if (!credentials)
        throw TokenEndpointException(response.status, false);
    co_return std::move(*credentials);
}
