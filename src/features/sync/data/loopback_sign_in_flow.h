#pragma once

#include "features/sync/data/google_config.h"
#include "features/sync/data/pkce_challenge.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class QTcpServer;
class QTcpSocket;
class UrlLauncher;

// The browser half of the installed-app authorisation flow: listens on the
// loopback interface, opens the consent page and accepts exactly one request
// from the browser, which must carry our state and a code. Emits finished()
// once: with the code (the browser's request is held open until respond()),
// with a failure (the browser got status 500), or when the time limit ran out.
class LoopbackSignInFlow : public QObject {
    Q_OBJECT
public:
    enum class Result { pending, codeReceived, failed, timedOut, cancelled };

    // Requests larger than this are not from a browser following a redirect.
    static constexpr qsizetype maxRequestBytes = 16 * 1024;

    LoopbackSignInFlow(const GoogleConfig &config, UrlLauncher &launcher, int timeLimitMs, QObject *parent = nullptr);
    ~LoopbackSignInFlow() override;

    void start();

    Result result() const { return m_result; }
    const QByteArray &code() const { return m_code; }
    const PkceChallenge &pkce() const { return m_pkce; }
    QString redirectUri() const { return m_redirectUri; }
    QUrl authorizationRequest() const { return m_authorizationRequest; }

    // Answers the browser's request once the code has been used: the success
    // page or status 500.
    void respond(bool success);
    // The user gave up waiting: the listener closes at once and a late
    // browser answer finds nobody. Nothing once the flow has finished.
    void cancel() { finish(Result::cancelled); }

signals:
    void finished();

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void handleRequest(QTcpSocket *socket, const QByteArray &head);
    void finish(Result result);
    void stopListening();
    static void writeResponse(QTcpSocket *socket, int status, const QByteArray &html);

    GoogleConfig m_config;
    UrlLauncher &m_launcher;
    int m_timeLimitMs;
    PkceChallenge m_pkce;
    QTcpServer *m_server = nullptr;
    QTimer m_timer;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QPointer<QTcpSocket> m_held;
    QString m_redirectUri;
    QUrl m_authorizationRequest;
    QByteArray m_code;
    Result m_result = Result::pending;
    bool m_requestTaken = false;
};
