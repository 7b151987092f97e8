#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>
#include <functional>
#include <utility>

// A small HTTP/1.1 server on 127.0.0.1 for network tests. Each route answers
// a fixed response. Connections are kept alive; a body sent without
// Content-Length ends by closing the connection.
class TestHttpServer : public QObject {
    Q_OBJECT
public:
    struct Response {
        int status = 200;
        QList<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;
        int delayMs = 0;          // wait before anything is sent
        int chunkSize = 0;        // > 0: the body is sent in chunks of this size ...
        int chunkIntervalMs = 0;  // ... this far apart
        bool sendContentLength = true;
    };

    struct Request {
        QByteArray method;
        QByteArray target; // path and query as sent
        QHash<QByteArray, QByteArray> headers; // names lower-cased

        QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
    };

    explicit TestHttpServer(QObject *parent = nullptr);

    // Listens on 127.0.0.1 on a free port; false when that fails.
    bool start();
    quint16 port() const { return m_server.serverPort(); }
    // http://127.0.0.1:port + path
    QUrl url(const QString &path = QStringLiteral("/")) const;

    // Routes match the request path (the query is ignored).
    void route(const QString &path, Response response);
    void page(const QString &path, const QByteArray &html, const QByteArray &contentType = "text/html; charset=utf-8");
    void redirect(const QString &path, const QString &location, int status = 302);

    const QList<Request> &requests() const { return m_requests; }
    // The first bytes received on each connection, whether HTTP or not.
    const QList<QByteArray> &connectionStarts() const { return m_connectionStarts; }
    QList<Request> requestsFor(const QString &path) const;
    // The paths whose answer was still to come (its delay, the rest of its
    // body) when the client closed the connection: requests it gave up on.
    const QStringList &cutOff() const { return m_cutOff; }

private:
    void onNewConnection();
    void respond(QTcpSocket *socket, const Request &request, std::function<void()> done);

    // Before the server: its sockets, deleted with it, report their
    // disconnection into this list.
    QStringList m_cutOff;
    QTcpServer m_server;
    QHash<QString, Response> m_routes;
    QList<Request> m_requests;
    QList<QByteArray> m_connectionStarts;
};
