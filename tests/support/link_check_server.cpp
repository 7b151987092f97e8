/*
 * Listens on several loopback addresses that share one port and answers requests from a table of
 * paths. Incoming bytes gather in a buffer per connection; serve() takes one request off it, and
 * sending the reply calls serve() again, so requests on one connection are answered in order. The
 * in-flight counters rise when a request is taken and fall when its reply is sent or the client
 * disconnects, while separate peak values remember the highest level reached. URLs carry the port,
 * so start() has to come first.
 */
#include "support/link_check_server.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

// Shared by the lambdas connected to the socket, so it can outlive the socket itself; the QPointer
// then reads as null.
struct LinkCheckServer::Connection {
    QPointer<QTcpSocket> socket;
    QByteArray buffer;
    bool busy = false;
    QByteArray host; // of the request being answered
};

LinkCheckServer::LinkCheckServer(QObject *parent) : QObject(parent) { }

LinkCheckServer::~LinkCheckServer() = default;

bool LinkCheckServer::start(int hosts)
{
    // The first pass listens with port 0 and the system picks one, say 40000; later passes ask for
    // 40000 on their own address and fail the start if it is taken there. A count below 1 still
    // gives one host.
    for (int i = 1; i <= std::max(1, hosts); ++i) {
        auto server = std::make_unique<QTcpServer>();
        const QHostAddress address(QStringLiteral("127.0.0.%1").arg(i));
        if (!server->listen(address, m_port))
            return false;
        m_port = server->serverPort();
        QTcpServer *raw = server.get();
        connect(raw, &QTcpServer::newConnection, this, [this, raw] { onNewConnection(raw); });
        m_servers.push_back(std::move(server));
    }
    // A port that was free a moment ago and has nothing listening now.
    QTcpServer probe;
    if (!probe.listen(QHostAddress(QHostAddress::LocalHost), 0))
        return false;
    m_refusedPort = probe.serverPort();
    probe.close();
    return true;
}

void LinkCheckServer::answer(const QString &path, Answer answer)
{
    m_answers.insert(path, answer);
}

QString LinkCheckServer::url(const QString &path, int host) const
{
    return QStringLiteral("http://127.0.0.%1:%2%3").arg(host).arg(m_port).arg(path);
}

void LinkCheckServer::serveStandardCases(int slowMs)
{
    answer(QStringLiteral("/ok"), {200});
    answer(QStringLiteral("/gone"), {404});
    answer(QStringLiteral("/error"), {500});
    answer(QStringLiteral("/old"), {301, 0, "/new"});
    answer(QStringLiteral("/new"), {200});
    // An absolute Location, unlike the relative ones around it. It has the port built in, so these
    // cases must be set up after start().
    answer(QStringLiteral("/kept"), {308, 0, url(QStringLiteral("/kept-new")).toUtf8()});
    answer(QStringLiteral("/kept-new"), {200});
    answer(QStringLiteral("/away"), {302, 0, "/ok"});
    answer(QStringLiteral("/no-head"), {200, 405});
    answer(QStringLiteral("/slow"), {200, 0, {}, slowMs});
}

QString LinkCheckServer::refusedUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/page").arg(m_refusedPort);
}

int LinkCheckServer::requestCount(const QByteArray &method, const QString &path) const
{
    return int(std::count_if(m_requests.cbegin(), m_requests.cend(), [&](const Request &r) {
        return r.method == method && r.path == path.toUtf8();
    }));
}

int LinkCheckServer::maxInFlightPerHost() const
{
    int most = 0;
    for (int value : m_maxPerHost)
        most = std::max(most, value);
    return most;
}

void LinkCheckServer::resetCounts()
{
    // The current in-flight counts are left alone: requests still being answered will lower them
    // later, and clearing them here would take them below zero.
    m_requests.clear();
    m_maxInFlight = 0;
    m_maxPerHost.clear();
}

void LinkCheckServer::onNewConnection(QTcpServer *server)
{
    while (QTcpSocket *socket = server->nextPendingConnection()) {
        auto connection = std::make_shared<Connection>();
        connection->socket = socket;
        connect(socket, &QTcpSocket::readyRead, this, [this, connection] {
            if (!connection->socket)
                return;
            connection->buffer.append(connection->socket->readAll());
            serve(connection);
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, connection] {
            // A client that gave up: its request is no longer being answered.
            finishRequest(*connection);
            if (connection->socket)
                connection->socket->deleteLater();
        });
    }
}

void LinkCheckServer::finishRequest(Connection &connection)
{
    // Both the reply and the disconnect end up here. The busy flag lets only the first of them
    // lower the counts for a request.
    if (!connection.busy)
        return;
    connection.busy = false;
    --m_inFlight;
    --m_inFlightPerHost[connection.host];
}

void LinkCheckServer::serve(const std::shared_ptr<Connection> &connection)
{
    // While a reply is pending, later requests wait in the buffer until send() calls back in.
    if (connection->busy)
        return;
    const qsizetype end = connection->buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QList<QByteArray> lines = connection->buffer.left(end).split('\n');
    // Drops the header block and its blank line; what remains belongs to the next request.
    connection->buffer.remove(0, end + 4);
    Request request;
    // "GET /ok?x=1 HTTP/1.1" gives the method GET and, once the query is cut, the path /ok. A part
    // that is missing comes out empty.
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.path = first.value(1);
    if (const qsizetype q = request.path.indexOf('?'); q >= 0)
        request.path.truncate(q);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0 && lines[i].left(colon).trimmed().toLower() == "host")
            request.host = lines[i].mid(colon + 1).trimmed();
    }
    m_requests.append(request);

    connection->busy = true;
    // Kept so that finishRequest() lowers the same host's count that is raised here.
    connection->host = request.host;
    ++m_inFlight;
    m_maxInFlight = std::max(m_maxInFlight, m_inFlight);
    const int perHost = ++m_inFlightPerHost[request.host];
    // With two requests open for one host and a third arriving, perHost is 3 and the peak moves
    // from 2 to 3; it stays there when they finish.
    m_maxPerHost[request.host] = std::max(m_maxPerHost.value(request.host), perHost);

    const Answer answer = m_answers.value(QString::fromUtf8(request.path), m_default);
    const bool head = request.method == "HEAD";
    const int status = head && answer.headStatus > 0 ? answer.headStatus : answer.status;
    auto send = [this, connection, status, head, location = answer.location] {
        // During a delay the client may have gone: the socket is deleted, or the disconnect has
        // already ended the request.
        if (!connection->socket || !connection->busy)
            return;
        const QByteArray body = head ? QByteArray() : QByteArray("answer ") + QByteArray::number(status);
        QByteArray text = "HTTP/1.1 " + QByteArray::number(status) + " Answer\r\n";
        if (!location.isEmpty())
            text += "Location: " + location + "\r\n";
        text += "Content-Type: text/plain\r\nContent-Length: "
                + QByteArray::number(head ? 0 : body.size()) + "\r\n\r\n" + body;
        // Ends the request before the reply goes out, so the client's next one is not counted on
        // top of it. The serve() call below also needs busy to be off.
        finishRequest(*connection);
        connection->socket->write(text);
        serve(connection);
    };
    // The socket is the timer's context object, so a delayed reply is dropped once the socket is
    // destroyed.
    if (answer.delayMs > 0)
        QTimer::singleShot(answer.delayMs, connection->socket.data(), send);
    else
        send();
}
