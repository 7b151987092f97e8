#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QUrl>
#include <memory>
#include <vector>

// An HTTP/1.1 server for the dead-link check: one port on 127.0.0.1 and, on
// request, on 127.0.0.2 ... too, so one server plays several hosts. Each
// path answers a fixed status (HEAD may answer another), optionally after a
// delay; every other path answers 200. It counts the requests it is
// answering at the same moment, in all and per Host header.
class LinkCheckServer : public QObject {
    Q_OBJECT
public:
    struct Answer {
        int status = 200;
        int headStatus = 0; // 0: as status
        QByteArray location;
        int delayMs = 0;
    };
    struct Request {
        QByteArray method;
        QByteArray path;
        QByteArray host;
    };

    explicit LinkCheckServer(QObject *parent = nullptr);
    ~LinkCheckServer() override;

    // Listens on 127.0.0.1 ... 127.0.0.<hosts>, all on one free port.
    bool start(int hosts = 1);
    quint16 port() const { return m_port; }

    void answer(const QString &path, Answer answer);
    // What paths without their own answer get.
    void setDefaultAnswer(Answer answer) { m_default = answer; }

    // http://127.0.0.<host>:port + path
    Q_INVOKABLE QString url(const QString &path, int host = 1) const;

    // The cases every check test asks about, under these paths:
    // /ok 200, /gone 404, /error 500, /old 301 -> /new (200), /kept 308 ->
    // /kept-new (200), /away 302 -> /ok, /no-head HEAD 405 then GET 200,
    // /slow 200 after `slowMs`.
    Q_INVOKABLE void serveStandardCases(int slowMs);
    // An address where nothing listens, and one whose host cannot exist.
    Q_INVOKABLE QString refusedUrl() const;
    Q_INVOKABLE static QString unknownHostUrl() { return QStringLiteral("http://no-such-host.invalid/page"); }
    // Another name that cannot exist (.invalid never resolves).
    Q_INVOKABLE static QString unknownHostNamed(const QString &name)
    {
        return QStringLiteral("http://%1.invalid/page").arg(name);
    }
    // http://localhost:port + path: the server reached by a host name.
    Q_INVOKABLE QString urlByName(const QString &path) const
    {
        return QStringLiteral("http://localhost:%1%2").arg(m_port).arg(path);
    }

    const QList<Request> &requests() const { return m_requests; }
    Q_INVOKABLE int totalRequests() const { return int(m_requests.size()); }
    int requestCount(const QByteArray &method, const QString &path) const;
    int maxInFlight() const { return m_maxInFlight; }
    // The most requests answered at once for one Host header value.
    int maxInFlightPerHost() const;
    Q_INVOKABLE void resetCounts();

private:
    struct Connection;
    void onNewConnection(QTcpServer *server);
    void serve(const std::shared_ptr<Connection> &connection);
    void finishRequest(Connection &connection);

    std::vector<std::unique_ptr<QTcpServer>> m_servers;
    quint16 m_port = 0;
    quint16 m_refusedPort = 0;
    QHash<QString, Answer> m_answers;
    Answer m_default;
    QList<Request> m_requests;
    int m_inFlight = 0;
    int m_maxInFlight = 0;
    QHash<QByteArray, int> m_inFlightPerHost;
    QHash<QByteArray, int> m_maxPerHost;
};
