#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTcpServer>
#include <QUrl>
#include <QUrlQuery>

class QTcpSocket;

// Google's OAuth endpoints and the Drive v3 files API, played on 127.0.0.1
// over real HTTP/1.1: an authorisation page that redirects to the loopback
// listener, a token endpoint that checks PKCE, a revocation endpoint and a
// files endpoint that parses multipart uploads.
class FakeGoogleServer : public QObject {
    Q_OBJECT
public:
    enum class Consent { approve, deny, never, wrongState };

    struct File {
        QString id;
        QString name;
        QString modifiedTime; // empty: not reported
        QMap<QString, QString> appProperties;
        QByteArray content;
        bool trashed = false;
    };

    struct Request {
        QByteArray method;
        QString path;
        QUrlQuery query;
        QHash<QByteArray, QByteArray> headers; // lower-case names
        QByteArray body;
    };

    explicit FakeGoogleServer(QObject *parent = nullptr);
    ~FakeGoogleServer() override;

    QString clientId = QStringLiteral("test-client.apps.example");
    QString clientSecret = QStringLiteral("test-secret");

    // Behaviour switches.
    Consent consent = Consent::approve;
    bool issueRefreshToken = true;
    int refreshStatus = 0;       // answer refresh grants with this status when not 0
    int refreshDelayMs = 0;
    int exchangeDelayMs = 0;
    int revokeDelayMs = 0;       // -1: never answers
    int downloadDelayMs = 0;
    int listDelayMs = 0;
    int uploadStatus = 0;        // answer uploads with this status when not 0
    qint64 tokenExpiresIn = 3600;

    // What happened.
    int exchangeCalls = 0;
    int refreshCalls = 0;
    int revokeCalls = 0;
    QStringList revokedTokens;
    QList<Request> driveRequests;
    QUrlQuery lastAuthorization;
    QList<File> files;
    // Every authorisation code, access token and refresh token handed out
    // through the flows (not those of grantRefreshToken()).
    QStringList issuedSecrets;

    QUrl baseUrl() const;
    QUrl authorizationUrl() const { return baseUrl().resolved(QUrl(QStringLiteral("o/oauth2/v2/auth"))); }
    QUrl tokenUrl() const { return baseUrl().resolved(QUrl(QStringLiteral("token"))); }
    QUrl revocationUrl() const { return baseUrl().resolved(QUrl(QStringLiteral("revoke"))); }

    // A refresh token the token endpoint accepts, as if granted earlier.
    QString grantRefreshToken();
    // Every access token issued so far stops working.
    void expireAccessTokens() { m_accessTokens.clear(); }
    bool isRefreshTokenValid(const QString &token) const { return m_refreshTokens.contains(token); }
    int uploads() const;

private:
    struct Connection {
        QByteArray buffer;
        bool waiting = false; // an answer is pending; later requests wait
    };
    struct PendingCode {
        QString challenge;
        QString redirectUri;
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void handle(QTcpSocket *socket, const Request &request);
    void answer(QTcpSocket *socket, int status, const QByteArray &body,
                const QByteArray &contentType = "application/json", const QList<QPair<QByteArray, QByteArray>> &extra = {});
    void answerLater(QTcpSocket *socket, int delayMs, int status, const QByteArray &body);

    void handleAuthorization(QTcpSocket *socket, const Request &request);
    void handleToken(QTcpSocket *socket, const Request &request);
    void handleRevoke(QTcpSocket *socket, const Request &request);
    void handleDrive(QTcpSocket *socket, const Request &request);

    QByteArray issueTokens(bool withRefresh, const QString &scope);
    QByteArray fileJson(const File &file) const;
    static QString nowText();

    QTcpServer m_server;
    QHash<QTcpSocket *, Connection> m_connections;
    QHash<QString, PendingCode> m_codes;
    QSet<QString> m_accessTokens;
    QSet<QString> m_refreshTokens;
    int m_counter = 0;
};
