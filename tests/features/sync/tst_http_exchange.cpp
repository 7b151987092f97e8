// One HTTP exchange of the sync client against a server on 127.0.0.1 that
// this test starts: the bounds that cut it short, and how it ends when its
// network manager is closed or deleted under it.
#include "features/sync/data/http_exchange.h"
#include "support/async_test.h"
#include "support/delivery_tracking_application.h"
#include "support/test_http_server.h"

#include <QNetworkAccessManager>
#include <QtTest>

#include <memory>

class TstHttpExchange : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestHttpServer> m_server;

private slots:
    void init()
    {
        m_server = std::make_unique<TestHttpServer>();
        QVERIFY(m_server->start());
    }
    void cleanup() { m_server.reset(); }

    // An exchange cut short by an abort (a time limit, a body over its cap)
    // must not end inside a call of its own reply: a caller that deletes the
    // network manager as soon as the exchange returned, as signing out or
    // ending a sync does, would delete the reply under Qt's feet.
    void networkDeletedAsSoonAsAnExchangeEnds_data()
    {
        QTest::addColumn<QString>("cut");
        QTest::addColumn<bool>("timedOut");
        QTest::addColumn<bool>("tooLarge");
        QTest::addColumn<int>("status");
        QTest::newRow("within its bounds") << "none" << false << false << 200;
        QTest::newRow("past the total limit") << "total" << true << false << 0;
        QTest::newRow("silent past the idle limit") << "idle" << true << false << 0;
        QTest::newRow("declared length over the cap") << "declared" << false << true << 200;
        QTest::newRow("streamed body over the cap") << "streamed" << false << true << 200;
    }

    void networkDeletedAsSoonAsAnExchangeEnds()
    {
        QFETCH(QString, cut);
        QFETCH(bool, timedOut);
        QFETCH(bool, tooLarge);
        QFETCH(int, status);
        TestHttpServer::Response answer{200, {{"Content-Type", "application/json"}}, QByteArray(64 * 1024, 'j')};
        HttpLimits limits;
        limits.maxBodyBytes = 128 * 1024;
        if (cut == "total") {
            answer.delayMs = 20000;
            limits.totalMs = 300;
        } else if (cut == "idle") {
            answer.delayMs = 20000;
            limits.idleMs = 300;
        } else if (cut == "declared") {
            limits.maxBodyBytes = 1024;
        } else if (cut == "streamed") {
            answer.sendContentLength = false;
            answer.chunkSize = 4096;
            answer.chunkIntervalMs = 1;
            limits.maxBodyBytes = 16 * 1024;
        }
        m_server->route(QStringLiteral("/files"), answer);

        const QNetworkRequest request(m_server->url(QStringLiteral("/files")));
        bool endedInsideTheReply = false;
        auto sendOnce = [&]() -> QCoro::Task<HttpResponse> {
            auto network = std::make_unique<QNetworkAccessManager>();
            const HttpResponse response = co_await sendHttp(*network, "GET", request, {}, limits);
            endedInsideTheReply |= DeliveryTrackingApplication::insideANetworkReply();
            network.reset();
            co_return response;
        };
        for (int run = 0; run < 3; ++run) {
            const HttpResponse response = TestAsync::await(sendOnce(), 30000);
            QVERIFY2(!endedInsideTheReply, "the exchange ended inside a call of its network reply");
            QCOMPARE(response.timedOut, timedOut);
            QCOMPARE(response.tooLarge, tooLarge);
            QCOMPARE(response.status, status);
            // A body is given only when all of it came.
            QCOMPARE(response.body, cut == "none" ? answer.body : QByteArray());
        }
        QCOMPARE(m_server->requestsFor(QStringLiteral("/files")).size(), 3);
    }

    // Closing the client (or deleting its manager outright) ends an exchange
    // still waiting for its answer, with no answer and no limit to blame.
    void closingTheClientEndsItsExchanges_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("closed") << false;
        QTest::newRow("manager deleted") << true;
    }

    void closingTheClientEndsItsExchanges()
    {
        QFETCH(bool, deleted);
        TestHttpServer::Response answer{200, {}, "late"};
        answer.delayMs = 60000;
        m_server->route(QStringLiteral("/files"), answer);

        auto *network = new QNetworkAccessManager;
        std::optional<HttpResponse> response;
        auto sendOnce = [&]() -> QCoro::Task<> {
            response = co_await sendHttp(*network, "GET", QNetworkRequest(m_server->url(QStringLiteral("/files"))), {},
                                         HttpLimits{});
        };
        auto running = sendOnce();
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestsFor(QStringLiteral("/files")).size(), 1, 10000);
        QVERIFY(!response);
        if (deleted)
            delete network;
        else
            closeHttpClient(network);
        QTRY_VERIFY_WITH_TIMEOUT(response.has_value(), 10000);
        QCOMPARE(response->status, 0);
        QVERIFY(!response->timedOut);
        QVERIFY(!response->tooLarge);
        QVERIFY(response->body.isEmpty());
        QVERIFY(!response->isSuccess());
    }
};

int main(int argc, char *argv[])
{
    DeliveryTrackingApplication app(argc, argv);
    TstHttpExchange test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_http_exchange.moc"
