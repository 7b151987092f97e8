/*
 * Runs one browser sign-in over a temporary local HTTP listener. start() arms the timer, opens the
 * listener and launches the consent page; incoming bytes then pass through onNewConnection() and
 * onReadyRead() to handleRequest(). Results go through finish(), which accepts the first one,
 * closes the listener and emits finished(). When a code has arrived, the browser's socket stays
 * open in m_held until respond() is called, so the page can reflect how using the code went. An
 * object serves one attempt, because its result and PKCE values are not reset.
 */
#include "features/sync/data/loopback_sign_in_flow.h"

#include "core/platform/url_launcher.h"
#include "features/sync/data/loopback_request.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace {
const QByteArray successPage =
    "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Authorization successful.</title></head>\n"
    "<body><h2>Application has successfully obtained access credentials</h2>\n"
    "<p>This window can be closed now.</p></body></html>\n";
const QByteArray failurePage =
    "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Authorization failed.</title></head>\n"
    "<body><h2>Authorization failed.</h2>\n<p>This window can be closed now.</p></body></html>\n";
} // namespace

LoopbackSignInFlow::LoopbackSignInFlow(const GoogleConfig &config, UrlLauncher &launcher, int timeLimitMs,
                                       QObject *parent)
    : QObject(parent), m_config(config), m_launcher(launcher), m_timeLimitMs(timeLimitMs),
      m_pkce(PkceChallenge::generate())
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { finish(Result::timedOut); });
}

LoopbackSignInFlow::~LoopbackSignInFlow()
{
    // This must happen while the members still exist: abort() emits disconnected, and the handler
    // for it touches m_buffers.
    if (m_held)
        m_held->abort();
}

void LoopbackSignInFlow::start()
{
    m_timer.start(m_timeLimitMs);
    m_server = new QTcpServer(this);
    // Port 0 lets the system choose a free port, which serverPort() then reports for the redirect
    // address.
    if (!m_server->listen(QHostAddress(QHostAddress::LocalHost), 0)) {
        // Queued, so that finished() is not emitted from inside start() and the caller has
        // returned to the event loop before it must react.
        QMetaObject::invokeMethod(this, [this] { finish(Result::failed); }, Qt::QueuedConnection);
        return;
    }
    connect(m_server, &QTcpServer::newConnection, this, &LoopbackSignInFlow::onNewConnection);
    m_redirectUri = QStringLiteral("http://127.0.0.1:%1/").arg(m_server->serverPort());

    const QList<QPair<QString, QString>> params{
        {QStringLiteral("client_id"), m_config.clientId},
        {QStringLiteral("response_type"), QStringLiteral("code")},
        {QStringLiteral("redirect_uri"), m_redirectUri},
        {QStringLiteral("scope"), GoogleConfig::driveFileScope()},
        {QStringLiteral("code_challenge"), QString::fromLatin1(m_pkce.challenge)},
        {QStringLiteral("code_challenge_method"), QStringLiteral("S256")},
        {QStringLiteral("state"), QString::fromLatin1(m_pkce.state)},
    };
    QByteArray query;
    for (const auto &[name, value] : params) {
        if (!query.isEmpty())
            query += '&';
        // Encoding each part separately keeps its delimiters from being read as the URL's own: ":"
        // and "/" in the redirect address travel as %3A and %2F.
        query += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    m_authorizationRequest = m_config.authorizationUrl;
    m_authorizationRequest.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    // The browser's answer comes back on the listener; whether the system
    // could open the page is not known reliably, so it is not checked.
    m_launcher.openExternally(m_authorizationRequest);
}

void LoopbackSignInFlow::onNewConnection()
{
    while (m_server && m_server->hasPendingConnections()) {
        QTcpSocket *socket = m_server->nextPendingConnection();
        // Once a request has been taken or a result is set, further connections are dropped
        // unread, as are those from an address other than the loopback one.
        if (m_result != Result::pending || m_requestTaken || socket->peerAddress() != QHostAddress(QHostAddress::LocalHost)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // Each connection has its own buffer, because a browser may open several at once and a
        // request can arrive in pieces.
        m_buffers.insert(socket, QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void LoopbackSignInFlow::onReadyRead(QTcpSocket *socket)
{
    if (m_result != Result::pending || m_requestTaken) {
        socket->abort();
        return;
    }
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    // The blank line ends the head. The whole buffer is searched, not just the new bytes, since
    // the four characters may be split between two reads.
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        // The size matters only while the head is incomplete: 16384 bytes without a blank line
        // keep waiting, 16385 fail the flow.
        if (buffer.size() > maxRequestBytes) {
            m_requestTaken = true;
            writeResponse(socket, 500, failurePage);
            finish(Result::failed);
        }
        return;
    }
    m_requestTaken = true;
    // The head is taken out before the entry is removed, because `buffer` refers into the hash and
    // dangles afterwards.
    const QByteArray head = buffer.left(end);
    // Once out of the hash, this socket is not among those stopListening() aborts, so its answer
    // can still be delivered.
    m_buffers.remove(socket);
    handleRequest(socket, head);
}

void LoopbackSignInFlow::handleRequest(QTcpSocket *socket, const QByteArray &head)
{
    const QByteArray code = authorizationCodeFromRequest(head, m_pkce.state);
    if (code.isEmpty()) {
        writeResponse(socket, 500, failurePage);
        finish(Result::failed);
        return;
    }
    // The socket and code are stored before finish(), because a handler of finished() may read
    // code() or call respond() at once.
    m_held = socket;
    m_code = code;
    finish(Result::codeReceived);
}

void LoopbackSignInFlow::respond(bool success)
{
    // There is nobody to answer after a failure, after an earlier respond(), or when the socket
    // was destroyed meanwhile and the QPointer became null.
    if (!m_held)
        return;
    writeResponse(m_held, success ? 200 : 500, success ? successPage : failurePage);
    m_held = nullptr;
}

void LoopbackSignInFlow::finish(Result result)
{
    if (m_result != Result::pending)
        return; // a late answer changes nothing
    // The result is set before any socket is closed, so handlers that run during the shutdown
    // already see the flow as decided.
    m_result = result;
    m_timer.stop();
    stopListening();
    if ((result == Result::timedOut || result == Result::cancelled) && m_held) {
        writeResponse(m_held, 500, failurePage);
        m_held = nullptr;
    }
    emit finished();
}

void LoopbackSignInFlow::stopListening()
{
    // Closing the server only ends the listening; connections already accepted stay open and are
    // dealt with below.
    if (m_server)
        m_server->close();
    // Every other connection is dropped; only the held request stays open.
    const QList<QTcpSocket *> open = m_buffers.keys();
    // The keys are copied and the hash is emptied before the loop, because each abort() can run
    // the disconnected handler, which removes from m_buffers.
    m_buffers.clear();
    for (QTcpSocket *socket : open) {
        if (socket != m_held)
            socket->abort();
    }
}

void LoopbackSignInFlow::writeResponse(QTcpSocket *socket, int status, const QByteArray &html)
{
    QByteArray response = "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Internal Server Error")
                          + "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: "
                          + QByteArray::number(html.size()) + "\r\nConnection: close\r\n\r\n" + html;
    socket->write(response);
    // The answer must outlive the listener, which closes right away: the
    // socket goes once it has delivered the page (or after a grace period).
    socket->setParent(nullptr);
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(5000, socket, &QObject::deleteLater);
    // Unlike abort(), this lets pending bytes go out before the connection closes, so the page is
    // not discarded.
    socket->disconnectFromHost();
}
