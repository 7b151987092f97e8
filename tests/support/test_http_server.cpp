/*
 * Plays fixed answers over real sockets and records what clients sent. Every accepted socket gets
 * a buffer and a closure that cuts one request head from it, logs it and passes it to respond();
 * the callback given along runs the closure again, so requests sent back to back are answered in
 * order. Delays and chunks run on timers, so the thread's event loop must be running.
 */
#include "support/test_http_server.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

TestHttpServer::TestHttpServer(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &TestHttpServer::onNewConnection);
}

bool TestHttpServer::start()
{
    return m_server.listen(QHostAddress(QHostAddress::LocalHost), 0);
}

QUrl TestHttpServer::url(const QString &path) const
{
    // The port is known only after start() succeeded, and the path must begin with a slash as it
    // follows the port directly.
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
}

void TestHttpServer::route(const QString &path, Response response)
{
    // A second route for the same path replaces the first; an answer already under way keeps its
    // own copy.
    m_routes.insert(path, std::move(response));
}

void TestHttpServer::page(const QString &path, const QByteArray &html, const QByteArray &contentType)
{
    Response response;
    response.headers = {{"Content-Type", contentType}};
    response.body = html;
    route(path, std::move(response));
}

void TestHttpServer::redirect(const QString &path, const QString &location, int status)
{
    Response response;
    response.status = status;
    response.headers = {{"Location", location.toUtf8()}, {"Content-Type", "text/plain"}};
    response.body = "moved";
    route(path, std::move(response));
}

QList<TestHttpServer::Request> TestHttpServer::requestsFor(const QString &path) const
{
    QList<Request> matching;
    for (const Request &request : m_requests) {
        // Compares the decoded path as respond() does, so "/a?x=1" counts for "/a".
        if (QUrl(QString::fromLatin1(request.target)).path() == path)
            matching.append(request);
    }
    return matching;
}

namespace {

// One client connection: requests are answered one after the other, and the
// connection stays open between them unless a body is delimited by closing.
struct Connection {
    // Bytes received but not yet taken as a request: part of a head, or several requests at once.
    QByteArray buffer;
    // True from taking a request until its answer is complete. It stays true when the answer ends
    // by closing, so nothing more is served there.
    bool busy = false;
};

} // namespace

void TestHttpServer::onNewConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        auto connection = std::make_shared<Connection>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The closure must be able to call itself again after an answer. It holds itself only
        // weakly, as a strong reference would keep it alive forever; the readyRead handler owns it
        // for as long as the socket lives.
        auto processNext = std::make_shared<std::function<void()>>();
        *processNext = [this, socket, connection, weakNext = std::weak_ptr<std::function<void()>>(processNext)] {
            if (connection->busy)
                return;
            const qsizetype end = connection->buffer.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QList<QByteArray> lines = connection->buffer.left(end).split('\n');
            // Removes the head with its blank line: for "GET /a HTTP/1.1" and "Host: x", end is 24
            // and 28 bytes go. What follows stays for the next round.
            connection->buffer.remove(0, end + 4);
            Request request;
            // value() gives an empty array for a missing part, so a malformed request line does
            // not index out of range.
            const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
            request.method = requestLine.value(0);
            request.target = requestLine.value(1);
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                // Splits at the first colon only, so a port in a Host value survives; a line
                // without a name is skipped.
                if (colon > 0)
                    request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
            }
            m_requests.append(request);
            // Must come before respond(), which can call back before it returns; set afterwards,
            // the flag would stay true and block the connection.
            connection->busy = true;
            respond(socket, request, [connection, weakNext] {
                connection->busy = false;
                if (auto next = weakNext.lock())
                    (*next)();
            });
        };
        // Entries are only appended, so the index stays right when later connections arrive. A
        // client that sends nothing still leaves an empty entry.
        const qsizetype index = m_connectionStarts.size();
        m_connectionStarts.append(QByteArray());
        connect(socket, &QTcpSocket::readyRead, socket, [this, index, socket, connection, processNext] {
            const QByteArray data = socket->readAll();
            // Collects up to 16 bytes across reads: after a first read of 10, the next adds at
            // most 6.
            if (m_connectionStarts[index].size() < 16)
                m_connectionStarts[index] += data.left(16 - m_connectionStarts[index].size());
            connection->buffer.append(data);
            (*processNext)();
        });
    }
}

void TestHttpServer::respond(QTcpSocket *socket, const Request &request, std::function<void()> done)
{
    const QString path = QUrl(QString::fromLatin1(request.target)).path();
    Response response;
    if (auto it = m_routes.constFind(path); it != m_routes.constEnd()) {
        response = *it;
    } else {
        response.status = 404;
        response.headers = {{"Content-Type", "text/plain"}};
        response.body = "not found";
    }

    // The socket deletes itself once disconnected, possibly before a delayed answer is sent.
    QPointer<QTcpSocket> guarded(socket);
    auto answered = std::make_shared<bool>(false);
    // Each request on a connection adds such a handler, and all run when it closes; the flag keeps
    // completed answers out of the list.
    QObject::connect(socket, &QTcpSocket::disconnected, this, [this, answered, path] {
        if (!*answered)
            m_cutOff.append(path);
    });
    auto send = [guarded, response, done, answered] {
        if (!guarded)
            return;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
        for (const auto &[name, value] : response.headers)
            head += name + ": " + value + "\r\n";
        // Without a length the client can tell the end of the body only by the connection closing.
        if (response.sendContentLength)
            head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        else
            head += "Connection: close\r\n";
        head += "\r\n";
        guarded->write(head);

        // The answer is marked complete before disconnecting, since the disconnected signal may
        // come during that call and would list the path as cut off.
        auto finish = [guarded, response, done, answered] {
            *answered = true;
            if (!response.sendContentLength)
                guarded->disconnectFromHost();
            else
                done();
        };
        if (response.chunkSize <= 0) {
            guarded->write(response.body);
            finish();
            return;
        }
        // Slow streaming: one chunk per interval.
        auto offset = std::make_shared<qsizetype>(0);
        // As a child of the socket the timer dies with it, which ends the streaming when the
        // client leaves.
        auto *timer = new QTimer(guarded.data());
        QObject::connect(timer, &QTimer::timeout, guarded.data(), [guarded, response, offset, timer, finish] {
            if (!guarded)
                return;
            // A body of 10 bytes in chunks of 4 goes out as 4, 4 and 2; the offset is then 12 and
            // the answer ends. The first chunk waits one interval too.
            guarded->write(response.body.mid(*offset, response.chunkSize));
            *offset += response.chunkSize;
            if (*offset >= response.body.size()) {
                timer->stop();
                finish();
            }
        });
        timer->start(response.chunkIntervalMs);
    };
    // With the socket as context, the delayed call is dropped if the socket is deleted first.
    if (response.delayMs > 0)
        QTimer::singleShot(response.delayMs, socket, send);
    else
        send();
}
