// The bounds every HTML parse of outside input runs under: the nesting
// estimate that refuses markup built to nest without end (and passes real
// documents), and the deadline that gives up any other parse running long.
#include "core/utils/bounded_html_parse.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

using namespace std::chrono_literals;

class TstBoundedHtmlParse : public QObject {
    Q_OBJECT

private slots:
    void nestingEstimate_data()
    {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<int>("deepest"); // the smallest limit the markup stays within

        QTest::newRow("flat text") << QByteArray("hello") << 0;
        QTest::newRow("nested divs") << QByteArray("<div><div><div>x") << 3;
        QTest::newRow("closed again") << QByteArray("<div><div></div></div><div>") << 2;
        QTest::newRow("end tag closes what was opened inside")
            << QByteArray("<div><span><b><i></div><div>") << 4;
        QTest::newRow("stray end tags close nothing") << QByteArray("</section></div><div><div>") << 2;
        QTest::newRow("names in any case") << QByteArray("<DIV><Div></dIV><div>") << 2;
        QTest::newRow("self-closed and void elements")
            << QByteArray("<div/><br><img src=x><hr><meta charset=utf-8><input><div>") << 1;
        QTest::newRow("siblings that close each other")
            << QByteArray("<dl><dt>a<dt>b<dd>c<p>d<p>e<li>f<li>g<table><tr><td>h<tr><td>i") << 2;
        QTest::newRow("a new link closes the open one") << QByteArray("<a href=1>x<a href=2>y<a href=3>z") << 1;
        QTest::newRow("a heading closes the heading it is in") << QByteArray("<h3>a<h2>b<h3>c") << 1;
        QTest::newRow("a form inside a form is dropped") << QByteArray("<form><form><form>") << 1;
        QTest::newRow("tags in a comment") << QByteArray("<!-- <div><div><div> --><div>") << 1;
        QTest::newRow("tags in script and title text")
            << QByteArray("<script>'<div><div>'</script><title><b><b></title ><div>") << 1;
        QTest::newRow("tags in an attribute value") << QByteArray("<div title=\"<div><div>\" data-x='<div>'>") << 1;
        QTest::newRow("plaintext ends the markup") << QByteArray("<div><plaintext><div><div><div>") << 1;
        QTest::newRow("a bookmark folder tree") << QByteArray("<DL><p><DT><H3>A</H3><DL><p><DT><H3>B</H3><DL><p>"
                                                              "<DT><A HREF=\"https://x/\">x</A></DL><p></DL><p>"
                                                              "<DT><H3>C</H3><DL><p></DL><p></DL><p>")
                                                << 4; // three lists and a link
    }

    void nestingEstimate()
    {
        QFETCH(QByteArray, html);
        QFETCH(int, deepest);
        QVERIFY(!htmlNestsDeeperThan(html, deepest));
        if (deepest > 0)
            QVERIFY(htmlNestsDeeperThan(html, deepest - 1));
    }

    void realBookmarkExportsAreShallow_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("chromium") << "chromium_bookmarks.html";
        QTest::newRow("firefox") << "firefox_bookmarks.html";
    }

    void realBookmarkExportsAreShallow()
    {
        QFETCH(QString, file);
        QFile f(QStringLiteral(QUILLBOX_TEST_DATA "/features/bookmark_import/data/") + file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(!htmlNestsDeeperThan(f.readAll(), 16));
    }

    void deepMarkupIsEstimatedQuickly()
    {
        const QByteArray html = QByteArray("<div>").repeated(200000);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(htmlNestsDeeperThan(html, 1024));
        QVERIFY(!htmlNestsDeeperThan(html, 200000));
        QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
    }

    void parseWithinItsTimeIsComplete()
    {
        const BoundedHtmlParse parse(QByteArray("<title>T</title><p>hello"), QDeadlineTimer(5s));
        QVERIFY(parse.isComplete());
        QCOMPARE(parse.output()->root->type, GUMBO_NODE_ELEMENT);
        QCOMPARE(parse.output()->root->v.element.tag, GUMBO_TAG_HTML);
    }

    void parsePastItsTimeIsGivenUp()
    {
        // Unbounded this takes the parser about a minute.
        const QByteArray html = QByteArray("<div>").repeated(150000);
        QElapsedTimer clock;
        clock.start();
        const BoundedHtmlParse parse(html, QDeadlineTimer(200ms));
        QVERIFY(!parse.isComplete());
        QVERIFY(parse.output() == nullptr);
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    }
};

QTEST_GUILESS_MAIN(TstBoundedHtmlParse)
#include "tst_bounded_html_parse.moc"
