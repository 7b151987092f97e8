#pragma once

#include "features/sync/data/google_config.h"
#include "features/sync/data/oauth_credentials.h"

#include <QByteArray>
#include <QCoroTask>
#include <QStringList>

class QNetworkAccessManager;

// The three calls sync makes to Google's OAuth endpoints. Token texts never
// leave these calls except in the answers.
class GoogleTokenEndpoint {
public:
    // A token answer is a small JSON object; anything longer is not one.
    static constexpr qint64 maxAnswerBytes = 64 * 1024;

    GoogleTokenEndpoint(QNetworkAccessManager &nam, const GoogleConfig &config) : m_nam(nam), m_config(config) {}

    // Authorisation-code grant with the PKCE verifier. Raises TokenEndpointException.
    QCoro::Task<OAuthCredentials> exchangeCode(QByteArray code, QByteArray verifier, QString redirectUri,
                                               int timeoutMs);
    // Refresh-token grant; the credentials carry `scopes`. Gives up after
    // `timeoutMs`. Raises TokenEndpointException.
    QCoro::Task<OAuthCredentials> refresh(QString refreshToken, QStringList scopes, int timeoutMs);
    // Revokes `token`; waits at most `timeoutMs`; ignores every error and the answer.
    QCoro::Task<> revoke(QString token, int timeoutMs);

private:
    QCoro::Task<OAuthCredentials> requestToken(QByteArray form, QStringList fallbackScopes, int timeoutMs);

    QNetworkAccessManager &m_nam;
    GoogleConfig m_config;
};
