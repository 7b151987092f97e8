/*
 * Runs metadata lookups against a local HTTP server and checks the title, icon address and icon
 * file they yield. Before each test, init makes a fresh data folder and starts a fresh server; the
 * test then registers answers, fetch waits for the lookup to end, and the result is compared,
 * often together with the requests the server recorded and the files on disk. A lookup asks for
 * the page first and the icon second, so a single recorded request means that it stopped at the
 * page. Rules such as title length, redirects and decoding are also tested by direct calls.
 */
#include "features/capture/data/http_metadata_service.h"
#include "features/capture/domain/page_html.h"
#include "support/delivery_tracking_application.h"
#include "support/test_http_server.h"

#include <QCoroTask>
#include <QDir>
#include <QNetworkReply>
#include <QThread>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <vector>

using namespace std::chrono_literals;

Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// An icon body of `size` bytes: a PNG by its signature, the rest `fill`.
QByteArray iconBytes(qsizetype size, char fill = 'i')
{
    // The result has exactly the requested size: 300 gives the 8 signature bytes and 292 of fill,
    // and a size below 8 cuts the signature itself. Different fill characters let a test tell
    // which icon ended up in a file.
    QByteArray bytes = QByteArray("\x89PNG\r\n\x1A\n", 8).left(size);
    bytes.append(QByteArray(size - bytes.size(), fill));
    return bytes;
}

// A file that cannot be opened and an empty one both give an empty array. The tests compare the
// result with bytes that are not empty, so a missing file still fails them.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TstMetadataService : public QObject {
    Q_OBJECT

private:
    // Held by pointer so that init and cleanup can replace it around every test and table row.
    // Icons stored for one row are gone before the next starts.
    std::unique_ptr<QTemporaryDir> m_dataDir;
    std::unique_ptr<TestHttpServer> m_server;

    // The tests do not create this folder themselves. Several of them take its absence as the sign
    // that no icon was stored.
    QString faviconFolder() const { return m_dataDir->filePath(QStringLiteral("favicons")); }
    // Stored icons are named after a host plus .img, with neither port nor path, so icons from one
    // host share one file.
    QString iconFileOf(const QString &host) const { return QDir(faviconFolder()).filePath(host + QStringLiteral(".img")); }

    // waitFor runs an event loop until the coroutine ends, so network events are still handled
    // meanwhile. The local service is destroyed after the result has been handed over.
    LinkMetadata fetch(const QString &url, std::chrono::milliseconds timeout = HttpMetadataService::defaultTimeout)
    {
        HttpMetadataService service(faviconFolder(), timeout);
        return QCoro::waitFor(service.fetch(url));
    }

private slots:
    // A failed QVERIFY here returns from init alone, but Qt Test then skips the test slot, so the
    // tests can rely on a valid folder and a started server.
    void init()
    {
        m_dataDir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dataDir->isValid());
        m_server = std::make_unique<TestHttpServer>();
        QVERIFY(m_server->start());
    }

    void cleanup()
    {
        m_server.reset();
        m_dataDir.reset();
    }

    // Each row is one page. An empty iconTarget stands for a lookup without any result, which is
    // not the same as a page without a title: there the icon is still fetched.
    void pages_data()
    {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QString>("pagePath");      // path, query and fragment of the page address
        QTest::addColumn<std::optional<QString>>("title");
        QTest::addColumn<QString>("iconTarget");    // what the icon request must ask for; empty: the result is empty

        const QByteArray html = "text/html; charset=utf-8";
        QTest::newRow("og:title wins over title")
            << QByteArray("<html><head><title>Plain</title><meta property=\"og:title\" content=\"  Open Graph \"></head></html>")
            << html << "/" << std::optional<QString>("Open Graph") << "/favicon.ico";
        // An og:title of nothing but white space counts as absent. The title element is used
        // instead, with its line breaks and spaces trimmed.
        QTest::newRow("blank og:title falls back to title")
            << QByteArray("<meta property=\"og:title\" content=\" \t \"><title>\n  The Page  \n</title>")
            << html << "/" << std::optional<QString>("The Page") << "/favicon.ico";
        QTest::newRow("og:title property is case-sensitive")
            << QByteArray("<meta property=\"OG:Title\" content=\"Not this\"><title>This</title>")
            << html << "/" << std::optional<QString>("This") << "/favicon.ico";
        QTest::newRow("no title at all")
            << QByteArray("<p>hello</p><title>   </title>") << html << "/" << std::optional<QString>() << "/favicon.ico";
        // The rel value is matched in any letter case and the href is trimmed. Being an absolute
        // path, it replaces /dir/page.html and the query x=1 altogether.
        QTest::newRow("Shortcut Icon with a spaced absolute path")
            << QByteArray("<head><link rel=\"Shortcut Icon\" href=\"  /static/site.ico  \"></head>")
            << html << "/dir/page.html?x=1" << std::optional<QString>() << "/static/site.ico";
        // A stylesheet link is no icon, so the lookup falls back to /favicon.ico at the root of
        // the page's server. pages() builds the expected address with the server's port, while
        // path, query and fragment are gone.
        QTest::newRow("no icon link: port, path, query and fragment dropped")
            << QByteArray("<title>T</title><link rel=\"stylesheet\" href=\"/s.css\">")
            << html << "/a/b/page.html?q=1&r=2#section" << std::optional<QString>("T") << "/favicon.ico";
        // The blank href and the preload link are passed over in turn. The apple-touch-icon is
        // taken, touch.png?v=3 beside /dir/page becomes /dir/touch.png?v=3, and the icon link
        // after it no longer counts.
        QTest::newRow("first qualifying link: blank href skipped, relative href resolved")
            << QByteArray("<link rel=\"icon\" href=\"   \"><link rel=\"preload\" href=\"/x\">"
                          "<link rel=\"apple-touch-icon\" href=\"touch.png?v=3\"><link rel=\"icon\" href=\"/late.ico\">")
            << html << "/dir/page" << std::optional<QString>() << "/dir/touch.png?v=3";
        // With the base element applied the icon would be /elsewhere/m.svg. The href is resolved
        // against the address of the page instead.
        QTest::newRow("base element is not consulted")
            << QByteArray("<base href=\"/elsewhere/\"><link rel=\"mask-icon\" href=\"m.svg\">")
            << html << "/dir/page" << std::optional<QString>() << "/dir/m.svg";
        // C3 A9 is one letter in UTF-8, but with no charset named each byte becomes a character of
        // its own, so the expected title has five characters.
        QTest::newRow("UTF-8 bytes without charset read as Latin-1")
            << QByteArray("<title>Caf\xc3\xa9</title>") << QByteArray("text/html") << "/"
            << std::optional<QString>(QString::fromLatin1("Caf\xc3\xa9")) << "/favicon.ico";
        QTest::newRow("quoted UTF-8 charset in any case")
            << QByteArray("<title>Caf\xc3\xa9</title>") << QByteArray("text/html; Charset=\"UTF-8\"") << "/"
            << std::optional<QString>(QStringLiteral(u"Caf\u00e9")) << "/favicon.ico";
        // An unknown charset is not an error: the bytes are read as Latin-1, where E9 is the
        // letter U+00E9.
        QTest::newRow("unknown charset read as Latin-1")
            << QByteArray("<title>Caf\xe9</title>") << QByteArray("text/html; charset=windows-1252") << "/"
            << std::optional<QString>(QStringLiteral(u"Caf\u00e9")) << "/favicon.ico";
        // A charset that is named and known is held to. Bytes that do not fit it end the lookup
        // with an empty result, before any icon is asked for.
        QTest::newRow("invalid UTF-8 gives nothing")
            << QByteArray("<title>Caf\xe9</title>") << QByteArray("text/html; charset=utf-8") << "/"
            << std::optional<QString>() << "";
        QTest::newRow("non-ASCII bytes under US-ASCII give nothing")
            << QByteArray("<title>Caf\xc3\xa9</title>") << QByteArray("text/html; charset=us-ascii") << "/"
            << std::optional<QString>() << "";
        // The [ opens an IPv6 host that is not closed, so the address is invalid. This empties the
        // whole result, title included, unlike an icon that is merely not found.
        QTest::newRow("icon address that cannot be read gives nothing")
            << QByteArray("<title>Broken icon</title><link rel=icon href=\"http://[::1/x.ico\">")
            << html << "/" << std::optional<QString>() << "";
        // The b and i elements are closed in the wrong order and the table is left open. HTML5
        // parsing repairs this, so the title inside the cell is still found.
        QTest::newRow("mis-nested markup still parsed as HTML5")
            << QByteArray("<table><tr><td><b><i>x</b></i><title>Inside</title></td>")
            << html << "/" << std::optional<QString>("Inside") << "/favicon.ico";
    }

    void pages()
    {
        QFETCH(QByteArray, html);
        QFETCH(QByteArray, contentType);
        QFETCH(QString, pagePath);
        QFETCH(std::optional<QString>, title);
        QFETCH(QString, iconTarget);

        // Answers are registered by path, so query and fragment are taken off here. The full icon
        // target, query included, is compared at the end with what the server was asked for.
        const QString path = QUrl(pagePath).path();
        m_server->page(path, html, contentType);
        const QByteArray icon = iconBytes(300);
        const QString iconPath = QUrl(iconTarget).path();
        if (!iconTarget.isEmpty())
            m_server->route(iconPath, {200, {{"Content-Type", "image/x-icon"}}, icon});

        const QString pageUrl = QStringLiteral("http://127.0.0.1:%1%2").arg(m_server->port()).arg(pagePath);
        const LinkMetadata result = fetch(pageUrl);

        if (iconTarget.isEmpty()) {
            QCOMPARE(result, LinkMetadata::empty());
            // One request means that the icon was not even asked for, and a missing folder that
            // nothing was written.
            QCOMPARE(m_server->requests().size(), 1);
            QVERIFY(!QDir(faviconFolder()).exists());
            return;
        }
        QCOMPARE(result.websiteName, title);
        const QString expectedIconUrl = QStringLiteral("http://127.0.0.1:%1%2").arg(m_server->port()).arg(iconTarget);
        QCOMPARE(result.faviconUrl, std::optional<QString>(expectedIconUrl));
        QCOMPARE(result.faviconPath, std::optional<QString>(iconFileOf(QStringLiteral("127.0.0.1"))));
        QCOMPARE(readFile(*result.faviconPath), icon);

        const auto iconRequests = m_server->requestsFor(iconPath);
        QCOMPARE(iconRequests.size(), 1);
        QCOMPARE(iconRequests[0].target, iconTarget.toUtf8());
    }

    void sendsExactlyTheLookupHeaders()
    {
        // A cookie set by the page is neither kept nor sent with the icon request.
        m_server->route(QStringLiteral("/"),
                        {200, {{"Content-Type", "text/html"}, {"Set-Cookie", "session=tracked; Path=/"}}, "<title>x</title>"});
        m_server->route(QStringLiteral("/favicon.ico"), {200, {}, iconBytes(10)});
        fetch(m_server->url().toString());

        QCOMPARE(m_server->requests().size(), 2);
        // The page request and the icon request go through the same checks, so the icon too is
        // asked for with the Accept value meant for pages.
        for (const auto &request : m_server->requests()) {
            QCOMPARE(request.method, QByteArray("GET"));
            QCOMPARE(request.header("User-Agent"), QByteArray("Quillbox/1.0 (+metadata)"));
            QCOMPARE(request.header("Accept"), QByteArray("text/html,application/xhtml+xml"));
            QVERIFY(request.header("Cookie").isEmpty());
        }
    }

    // The error page has a title and an icon is on offer, yet the 404 status ends the lookup: one
    // request and an empty result.
    void pageThatIsNotFoundGivesNothing()
    {
        m_server->route(QStringLiteral("/missing"),
                        {404, {{"Content-Type", "text/html"}}, "<title>Not Found</title>"});
        m_server->route(QStringLiteral("/favicon.ico"), {200, {}, iconBytes(10)});
        QCOMPARE(fetch(m_server->url(QStringLiteral("/missing")).toString()), LinkMetadata::empty());
        QCOMPARE(m_server->requests().size(), 1);
    }

    // A failed icon costs the icon alone. Its address and path are left unset together, so the
    // result does not name an icon that was not stored.
    void iconThatIsNotFoundKeepsTheTitle()
    {
        m_server->page(QStringLiteral("/"), "<title>Has title</title><link rel=icon href=/gone.png>");
        const LinkMetadata result = fetch(m_server->url().toString());
        QCOMPARE(result.websiteName, std::optional<QString>("Has title"));
        QCOMPARE(result.faviconUrl, std::nullopt);
        QCOMPARE(result.faviconPath, std::nullopt);
        QCOMPARE(m_server->requestsFor(QStringLiteral("/gone.png")).size(), 1);
        QVERIFY(!QFile::exists(iconFileOf(QStringLiteral("127.0.0.1"))));
    }

    // The upper limit is inclusive: 512 × 1024 = 524288 bytes are stored, 524289 are not. At the
    // lower end recognition decides, not size: the six bytes of a GIF signature are enough, while
    // an empty body is no image.
    void iconSize_data()
    {
        QTest::addColumn<QByteArray>("icon");
        QTest::addColumn<bool>("stored");
        QTest::newRow("smallest image: a bare GIF signature") << QByteArray("GIF89a") << true;
        QTest::newRow("exactly 512 KiB") << iconBytes(524288, 'z') << true;
        QTest::newRow("one byte over 512 KiB") << iconBytes(524289, 'z') << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void iconSize()
    {
        QFETCH(QByteArray, icon);
        QFETCH(bool, stored);
        m_server->page(QStringLiteral("/"), "<title>Sized</title>");
        m_server->route(QStringLiteral("/favicon.ico"), {200, {{"Content-Type", "image/png"}}, icon});

        const LinkMetadata result = fetch(m_server->url().toString());
        QCOMPARE(result.websiteName, std::optional<QString>("Sized"));
        // Path, address and file on disk stand or fall together, while the title is kept in all
        // rows.
        QCOMPARE(result.faviconPath.has_value(), stored);
        QCOMPARE(result.faviconUrl.has_value(), stored);
        QCOMPARE(QFile::exists(iconFileOf(QStringLiteral("127.0.0.1"))), stored);
        if (stored)
            QCOMPARE(readFile(*result.faviconPath), icon);
    }

    void oversizedIconWithoutLengthIsDiscarded()
    {
        // Streamed without Content-Length: the limit must hold while reading.
        m_server->page(QStringLiteral("/"), "<title>Streamed</title>");
        TestHttpServer::Response icon{200, {}, iconBytes(524289)};
        icon.sendContentLength = false;
        // Eight chunks of 65536 bytes make exactly 524288, the permitted size. The ninth chunk
        // holds the one byte too many, so the limit is crossed at the very end of the stream.
        icon.chunkSize = 65536;
        icon.chunkIntervalMs = 1;
        m_server->route(QStringLiteral("/favicon.ico"), icon);
        const LinkMetadata result = fetch(m_server->url().toString());
        QCOMPARE(result.websiteName, std::optional<QString>("Streamed"));
        QCOMPARE(result.faviconPath, std::nullopt);
        QVERIFY(!QFile::exists(iconFileOf(QStringLiteral("127.0.0.1"))));
    }

    // The Content-Type of an icon response says nothing: only its bytes do.
    void iconMustBeAnImageByItsBytes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<bool>("stored");
        QTest::newRow("PNG labelled as HTML") << iconBytes(40) << QByteArray("text/html") << true;
        QTest::newRow("ICO without a label") << QByteArray("\0\0\1\0\1\0\x10\x10\0\0", 10) << QByteArray() << true;
        QTest::newRow("GIF") << QByteArray("GIF87a\x10\0\x10\0", 10) << QByteArray("image/gif") << true;
        QTest::newRow("JPEG") << QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF", 10) << QByteArray("image/jpeg") << true;
        QTest::newRow("WebP") << QByteArray("RIFF\x24\0\0\0WEBPVP8 ", 16) << QByteArray("image/webp") << true;
        QTest::newRow("SVG after an XML declaration")
            << QByteArray("<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"/>")
            << QByteArray("image/svg+xml") << true;
        QTest::newRow("HTML error page labelled as an icon")
            << QByteArray("<!DOCTYPE html><html><body>Sorry, nothing here</body></html>") << QByteArray("image/x-icon")
            << false;
        QTest::newRow("JSON labelled as PNG") << QByteArray("{\"error\":\"not found\"}") << QByteArray("image/png") << false;
        QTest::newRow("PNG signature cut short") << QByteArray("\x89PNG\r\n") << QByteArray("image/png") << false;
    }

    void iconMustBeAnImageByItsBytes()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(bool, stored);
        m_server->page(QStringLiteral("/"), "<title>Labelled</title><link rel=icon href=/icon>");
        TestHttpServer::Response icon{200, {}, body};
        // An empty contentType means that the answer is given no Content-Type header, not one with
        // an empty value.
        if (!contentType.isEmpty())
            icon.headers = {{"Content-Type", contentType}};
        m_server->route(QStringLiteral("/icon"), icon);

        const LinkMetadata result = fetch(m_server->url().toString());
        // Not an image: as if the page had no icon, its title kept.
        QCOMPARE(result.websiteName, std::optional<QString>("Labelled"));
        QCOMPARE(result.faviconPath.has_value(), stored);
        QCOMPARE(result.faviconUrl.has_value(), stored);
        QCOMPARE(QFile::exists(iconFileOf(QStringLiteral("127.0.0.1"))), stored);
        if (stored)
            QCOMPARE(readFile(*result.faviconPath), body);
    }

    // A lookup cut short by an abort (the time limit, a body over its cap)
    // ends while the reply is still inside its own call. The caller that
    // deletes its service the moment the fetch returned, as a command does
    // with a local one, must not delete the reply under Qt's feet.
    void serviceDeletedAsSoonAsItsFetchEnds_data()
    {
        QTest::addColumn<QString>("cut");
        QTest::addColumn<bool>("titled"); // whether the page itself was read
        QTest::addColumn<bool>("iconStored");
        QTest::newRow("page past the time limit") << "page-late" << false << false;
        // A page over the cap is not a failure. What was read up to the cap is parsed, so the
        // title is found and the icon fetched as usual.
        QTest::newRow("page body over the size cap") << "page-big" << true << true;
        QTest::newRow("icon over the cap") << "icon-big" << true << false;
        QTest::newRow("icon over the cap, streamed") << "icon-streamed" << true << false;
        QTest::newRow("icon past the time limit") << "icon-late" << true << false;
    }

    void serviceDeletedAsSoonAsItsFetchEnds()
    {
        QFETCH(QString, cut);
        QFETCH(bool, titled);
        QFETCH(bool, iconStored);
        TestHttpServer::Response page{200, {{"Content-Type", "text/html"}}, "<title>Cut short</title>"};
        TestHttpServer::Response icon{200, {{"Content-Type", "image/png"}}, iconBytes(100)};
        if (cut == "page-late") {
            // 20 seconds lie far beyond the 500 ms limit given to the service below, so the time
            // limit is what ends this lookup.
            page.delayMs = 20000;
        } else if (cut == "page-big") {
            // The spaces go after the title, so they push the body over the cap without moving the
            // title out of the part that is read.
            page.body += QByteArray(HttpMetadataService::maxPageBytes + 4096, ' ');
        } else if (cut == "icon-big") {
            icon.body = iconBytes(HttpMetadataService::maxIconBytes + 65536);
        } else if (cut == "icon-streamed") {
            icon.body = iconBytes(HttpMetadataService::maxIconBytes + 65536);
            icon.sendContentLength = false;
            icon.chunkSize = 65536;
            icon.chunkIntervalMs = 1;
        } else {
            icon.delayMs = 20000;
        }
        m_server->route(QStringLiteral("/"), page);
        m_server->route(QStringLiteral("/favicon.ico"), icon);

        const QString url = m_server->url().toString();
        bool endedInsideTheReply = false;
        // The captures live in the lambda object, not in the coroutine's frame, so the lambda has
        // to outlive its tasks. It does, as a named local whose tasks are waited for one after
        // another below.
        auto lookUpOnce = [this, url, &endedInsideTheReply]() -> QCoro::Task<LinkMetadata> {
            auto service = std::make_unique<HttpMetadataService>(faviconFolder(), 500ms);
            const LinkMetadata found = co_await service->fetch(url);
            // Asked right after the co_await resumes, while the call stack still shows who resumed
            // the coroutine, and before the service is deleted. The |= keeps a hit from being
            // overwritten by a later run.
            endedInsideTheReply |= DeliveryTrackingApplication::insideANetworkReply();
            service.reset();
            co_return found;
        };
        // Each run creates and deletes a service of its own, against the same server and icon
        // folder.
        for (int run = 0; run < 3; ++run) {
            const LinkMetadata result = QCoro::waitFor(lookUpOnce());
            QVERIFY2(!endedInsideTheReply, "the fetch ended inside a call of its network reply");
            QCOMPARE(result.websiteName.has_value(), titled);
            QCOMPARE(result.faviconPath.has_value(), iconStored);
        }
        QCOMPARE(QFile::exists(iconFileOf(QStringLiteral("127.0.0.1"))), iconStored);
    }

    // Deleting the service ends the fetches still waiting on it (with what
    // they had found) rather than leaving them waiting for ever.
    void deletingTheServiceEndsItsFetches_data()
    {
        QTest::addColumn<QString>("waitingFor");
        QTest::addColumn<std::optional<QString>>("title");
        // While the page is awaited nothing has been found yet, so the result has no title. While
        // the icon is awaited the title is already known and must be kept.
        QTest::newRow("the page") << "/" << std::optional<QString>();
        QTest::newRow("the icon") << "/favicon.ico" << std::optional<QString>("Page");
    }

    void deletingTheServiceEndsItsFetches()
    {
        QFETCH(QString, waitingFor);
        QFETCH(std::optional<QString>, title);
        TestHttpServer::Response page{200, {{"Content-Type", "text/html"}}, "<title>Page</title>"};
        TestHttpServer::Response icon{200, {}, iconBytes(100)};
        (waitingFor == "/" ? page : icon).delayMs = 60000;
        m_server->route(QStringLiteral("/"), page);
        m_server->route(QStringLiteral("/favicon.ico"), icon);

        // A raw pointer, because the test deletes the service while the coroutine is still waiting
        // in its fetch. With a time limit of 60 s and waits of at most 10 s below, it is the
        // deletion and not the time limit that ends the fetch.
        auto *service = new HttpMetadataService(faviconFolder(), 60s);
        std::optional<LinkMetadata> result;
        // QCoro tasks start running when they are called, so fetchOnce() sets the lookup going and
        // returns at its first wait. The lambda captures by reference, so result and service must
        // stay in scope until the task ends.
        auto fetchOnce = [&]() -> QCoro::Task<> { result = co_await service->fetch(m_server->url().toString()); };
        auto running = fetchOnce();
        // The server must have seen the request in question before the service is deleted;
        // otherwise the fetch might still be at an earlier stage than the row names.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestsFor(waitingFor).size(), 1, 10000);
        delete service;
        // Event handling goes on while this waits, so the coroutine may resume during the delete
        // or some time after it.
        QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 10000);
        QCOMPARE(result->websiteName, title);
        QCOMPARE(result->faviconPath, std::nullopt);
        QVERIFY(!QFile::exists(iconFileOf(QStringLiteral("127.0.0.1"))));
    }

    // A title from a page is cut to a bound, whichever element it came from.
    void titlesAreBounded_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("title");
        const qsizetype bound = PageHtml::maxTitleLength;
        const QString a(bound, u'a');
        QTest::newRow("title element of 100 000 characters")
            << "<title>" + QString(100000, u'a') + "</title>" << a;
        // An overlong og:title is cut. It is not passed over in favour of the short title element.
        QTest::newRow("og:title over the bound")
            << "<meta property=\"og:title\" content=\"" + QString(bound + 1, u'a') + "\"><title>Short</title>" << a;
        // The four spaces around the title do not count towards the bound, so trimming has to come
        // before the cut; otherwise two letters would be lost.
        QTest::newRow("exactly the bound, after trimming") << "<title>  " + a + "  </title>" << a;
        // U+1F600 is two UTF-16 units, the first of them the last one kept.
        QTest::newRow("the cut would split a surrogate pair")
            << "<title>" + QString(bound - 1, u'a') + QString::fromUcs4(U"\U0001F600") + "tail</title>"
            << QString(bound - 1, u'a');
        // After bound - 10 letters come 20 spaces, so the cut at the bound falls behind the tenth
        // space. Those ten are trimmed as well, which leaves bound - 10 letters.
        QTest::newRow("the cut ends in white space")
            << "<title>" + QString(bound - 10, u'a') + QString(20, u' ') + "more</title>" << QString(bound - 10, u'a');
    }

    void titlesAreBounded()
    {
        QFETCH(QString, html);
        QFETCH(QString, title);
        QCOMPARE(extractSiteTitle(html), std::optional<QString>(title));
    }

    // The same bound seen through a whole lookup: 300000 letters come back as maxTitleLength of
    // them, and the icon is still fetched.
    void hugeTitleOfAFetchedPageIsCut()
    {
        m_server->page(QStringLiteral("/"), "<title>" + QByteArray(300000, 'w') + "</title>");
        m_server->route(QStringLiteral("/favicon.ico"), {200, {}, iconBytes(10)});
        const LinkMetadata result = fetch(m_server->url().toString());
        QCOMPARE(result.websiteName, std::optional<QString>(QString(PageHtml::maxTitleLength, u'w')));
        QVERIFY(result.faviconPath.has_value());
    }

    void timeLimit_data()
    {
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<int>("chunkIntervalMs");
        QTest::addColumn<bool>("answered");
        // 400 bytes in chunks of 40: the body takes 10 intervals.
        QTest::newRow("quick page") << 0 << 5 << true;
        QTest::newRow("headers after the limit") << 1500 << 0 << false;
        // Ten intervals of 150 ms take about 1500 ms against a limit of 500 ms. The headers arrive
        // at once, so the limit has to cover the reading of the body and not just the wait for an
        // answer.
        QTest::newRow("headers in time, body trickles past the limit") << 0 << 150 << false;
    }

    void timeLimit()
    {
        QFETCH(int, delayMs);
        QFETCH(int, chunkIntervalMs);
        QFETCH(bool, answered);
        QByteArray html = "<title>Slow</title>";
        // The title element takes 19 bytes, so 381 spaces bring the page to the 400 bytes on which
        // the intervals in the table are reckoned.
        html += QByteArray(400 - html.size(), ' ');
        TestHttpServer::Response page{200, {{"Content-Type", "text/html"}}, html};
        page.delayMs = delayMs;
        page.chunkSize = chunkIntervalMs > 0 ? 40 : 0;
        page.chunkIntervalMs = chunkIntervalMs;
        m_server->route(QStringLiteral("/"), page);
        m_server->route(QStringLiteral("/favicon.ico"), {200, {}, iconBytes(10)});

        const LinkMetadata result = fetch(m_server->url().toString(), 500ms);
        QCOMPARE(result.websiteName.has_value(), answered);
        QCOMPARE(result.faviconPath.has_value(), answered);
        // Given up at the limit, not waited out and then ignored: the server
        // saw the connection closed while its answer was still to come.
        const QStringList cutOff = answered ? QStringList() : QStringList{QStringLiteral("/")};
        QTRY_COMPARE_WITH_TIMEOUT(m_server->cutOff(), cutOff, 10000);
    }

    // The page answers at once and the icon after 1500 ms, past the limit of 400 ms. Running out
    // of time then costs the icon but not the title already read.
    void slowIconKeepsTheTitle()
    {
        m_server->page(QStringLiteral("/"), "<title>Quick page</title>");
        TestHttpServer::Response icon{200, {}, iconBytes(100)};
        icon.delayMs = 1500;
        m_server->route(QStringLiteral("/favicon.ico"), icon);
        const LinkMetadata result = fetch(m_server->url().toString(), 400ms);
        QCOMPARE(result.websiteName, std::optional<QString>("Quick page"));
        QCOMPARE(result.faviconPath, std::nullopt);
    }

    // Five redirects in a row are followed; a chain that needs a sixth is given up and yields no
    // title.
    void redirects_data()
    {
        QTest::addColumn<int>("hops");
        QTest::addColumn<bool>("followed");
        QTest::newRow("five redirects") << 5 << true;
        QTest::newRow("six redirects") << 6 << false;
    }

    void redirects()
    {
        QFETCH(int, hops);
        QFETCH(bool, followed);
        for (int i = 0; i < hops; ++i) {
            // With hops = 5, /hop0 to /hop3 lead on to /hop1 to /hop4, and /hop4 leads to /final.
            // Even hops answer 307 and odd ones 301, so a chain mixes both kinds.
            const QString next = i + 1 == hops ? QStringLiteral("/final") : QStringLiteral("/hop%1").arg(i + 1);
            m_server->redirect(QStringLiteral("/hop%1").arg(i), next, i % 2 ? 301 : 307);
        }
        m_server->page(QStringLiteral("/final"), "<title>Arrived</title>");
        m_server->route(QStringLiteral("/favicon.ico"), {200, {}, iconBytes(10)});

        const LinkMetadata result = fetch(m_server->url(QStringLiteral("/hop0")).toString());
        QCOMPARE(result.websiteName.has_value(), followed);
        // Five hops make seven requests: the hops, /final and the icon. With six hops /hop0 to
        // /hop5 are asked for, and the redirect from /hop5 to /final is the one refused.
        QCOMPARE(m_server->requestsFor(QStringLiteral("/final")).size(), followed ? 1 : 0);
        // Each hop asked once; the refused sixth hop is never asked for.
        QCOMPARE(m_server->requests().size(), followed ? hops + 2 : hops);
    }

    void iconResolvesAgainstTheAddressAskedFor()
    {
        // The page moved to another server; its relative icon is still
        // looked up beside the address that was asked for.
        TestHttpServer other;
        QVERIFY(other.start());
        other.page(QStringLiteral("/deep/dir/page"), "<title>Moved</title><link rel=icon href=icon.png>");
        other.route(QStringLiteral("/deep/dir/icon.png"), {200, {}, iconBytes(10, 'o')});
        m_server->redirect(QStringLiteral("/start/here"), other.url(QStringLiteral("/deep/dir/page")).toString());
        // Both servers offer an icon where the relative link could lead, filled with different
        // letters: 's' beside the address asked for, 'o' beside the final page. The stored bytes
        // therefore tell which was used.
        m_server->route(QStringLiteral("/start/icon.png"), {200, {}, iconBytes(10, 's')});

        const LinkMetadata result = fetch(m_server->url(QStringLiteral("/start/here")).toString());
        QCOMPARE(result.websiteName, std::optional<QString>("Moved"));
        QCOMPARE(result.faviconUrl, std::optional<QString>(m_server->url(QStringLiteral("/start/icon.png")).toString()));
        QCOMPARE(readFile(*result.faviconPath), iconBytes(10, 's'));
        QCOMPARE(other.requestsFor(QStringLiteral("/deep/dir/icon.png")).size(), 0);
    }

    // The local page exists and has a title, so an empty result means that the redirect was
    // refused, not that its target was missing.
    void redirectToAnotherSchemeIsNotFollowed()
    {
        QTemporaryDir local;
        QFile secret(local.filePath(QStringLiteral("page.html")));
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write("<title>Local file</title>");
        // Closing flushes the write buffer, so the title is on disk before the lookup starts.
        secret.close();
        m_server->redirect(QStringLiteral("/"), QUrl::fromLocalFile(secret.fileName()).toString());
        QCOMPARE(fetch(m_server->url().toString()), LinkMetadata::empty());
    }

    void iconFileIsNamedAfterTheHostThatServedIt()
    {
        // The page's icon address answers with a redirect to another host;
        // the file is that host's, the recorded address the one asked for.
        // "localhost" and "127.0.0.1" are two host names of one machine.
        TestHttpServer cdn;
        QVERIFY(cdn.start());
        cdn.route(QStringLiteral("/real.ico"), {200, {}, iconBytes(12, 'r')});
        QUrl moved = cdn.url(QStringLiteral("/real.ico"));
        // Just the host name is swapped. The port has to stay, as it is what leads to the second
        // server and not to the first.
        moved.setHost(QStringLiteral("localhost"));
        m_server->page(QStringLiteral("/"), "<title>Page</title><link rel=icon href=/icon.ico>");
        m_server->redirect(QStringLiteral("/icon.ico"), moved.toString());

        const LinkMetadata result = fetch(m_server->url().toString());
        QCOMPARE(result.websiteName, std::optional<QString>("Page"));
        QCOMPARE(result.faviconUrl, std::optional<QString>(m_server->url(QStringLiteral("/icon.ico")).toString()));
        QCOMPARE(result.faviconPath, std::optional<QString>(iconFileOf(QStringLiteral("localhost"))));
        // Comparing the full file list also rules out a second copy under 127.0.0.1.
        QCOMPARE(QDir(faviconFolder()).entryList(QDir::Files), QStringList{QStringLiteral("localhost.img")});
        QCOMPARE(readFile(*result.faviconPath), iconBytes(12, 'r'));
        QCOMPARE(cdn.requestsFor(QStringLiteral("/real.ico")).size(), 1);
    }

    // A redirect may keep its scheme or go up from http to https, but not down again, and its
    // target must be a web address with a host. The rule is a static function of the two
    // addresses, so no request is made here.
    void redirectRule_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("followed");
        QTest::newRow("http to http") << "http://a.example/" << "http://b.example/x" << true;
        QTest::newRow("http to https") << "http://a.example/" << "https://a.example/" << true;
        QTest::newRow("https to https") << "https://a.example/" << "https://b.example:8443/x" << true;
        QTest::newRow("https down to http") << "https://a.example/" << "http://a.example/" << false;
        // QUrl keeps schemes in lower case, so capitals in the two addresses do not hide the step
        // from https down to http.
        QTest::newRow("https down to http, scheme in capitals") << "HTTPS://a.example/" << "HTTP://a.example/" << false;
        QTest::newRow("to a local file") << "http://a.example/" << "file:///etc/passwd" << false;
        QTest::newRow("to ftp") << "http://a.example/" << "ftp://a.example/f" << false;
        QTest::newRow("to an address without host") << "http://a.example/" << "http:///path" << false;
        QTest::newRow("to a data address") << "https://a.example/" << "data:text/html,<title>x</title>" << false;
    }

    void redirectRule()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, followed);
        QCOMPARE(HttpMetadataService::mayFollowRedirect(QUrl(from), QUrl(to)), followed);
    }

    void iconOnlyFromWebAddresses_data()
    {
        QTest::addColumn<QString>("href");
        QTest::newRow("inline data address") << QStringLiteral("data:image/png;base64,iVBORw0KGgo=");
        QTest::newRow("local file") << QStringLiteral("file:///etc/hostname");
    }

    // An icon link with a data or file address is treated like a page without a usable icon: the
    // title stays, and the missing folder shows that nothing was stored.
    void iconOnlyFromWebAddresses()
    {
        QFETCH(QString, href);
        m_server->page(QStringLiteral("/"), "<title>Page</title><link rel=icon href=\"" + href.toUtf8() + "\">");
        const LinkMetadata result = fetch(m_server->url().toString());
        QCOMPARE(result.websiteName, std::optional<QString>("Page"));
        QCOMPARE(result.faviconPath, std::nullopt);
        QVERIFY(!QDir(faviconFolder()).exists());
    }

    // Two pages name one icon address, so both results carry the same address and path. The second
    // download replaces the first in that file, and the path in the earlier result then leads to
    // the new bytes as well.
    void iconsFromASharedHostShareOneFile()
    {
        TestHttpServer cdn;
        TestHttpServer second;
        QVERIFY(cdn.start());
        QVERIFY(second.start());
        const QByteArray shared = "<link rel=icon href=\"" + cdn.url(QStringLiteral("/brand.ico")).toEncoded() + "\">";
        m_server->page(QStringLiteral("/"), "<title>One</title>" + shared);
        second.page(QStringLiteral("/"), "<title>Two</title>" + shared);
        cdn.route(QStringLiteral("/brand.ico"), {200, {}, iconBytes(20, '1')});

        // One service makes both lookups. If it reused the icon of the first, the file would still
        // hold 20 bytes of '1' at the end instead of 30 of '2'.
        HttpMetadataService service(faviconFolder());
        const LinkMetadata one = QCoro::waitFor(service.fetch(m_server->url().toString()));
        cdn.route(QStringLiteral("/brand.ico"), {200, {}, iconBytes(30, '2')}); // a later download overwrites
        const LinkMetadata two = QCoro::waitFor(service.fetch(second.url().toString()));

        QCOMPARE(one.websiteName, std::optional<QString>("One"));
        QCOMPARE(two.websiteName, std::optional<QString>("Two"));
        QVERIFY(one.faviconPath.has_value());
        QCOMPARE(one.faviconPath, two.faviconPath);
        QCOMPARE(one.faviconUrl, two.faviconUrl);
        QCOMPARE(QDir(faviconFolder()).entryList(QDir::Files), QStringList{QStringLiteral("127.0.0.1.img")});
        QCOMPARE(readFile(*two.faviconPath), iconBytes(30, '2'));
    }

    void concurrentFetchesAreIndependent()
    {
        m_server->page(QStringLiteral("/a"), "<title>A</title>");
        TestHttpServer::Response slow{200, {{"Content-Type", "text/html"}}, "<title>B</title>"};
        slow.delayMs = 200;
        m_server->route(QStringLiteral("/b"), slow);
        m_server->route(QStringLiteral("/favicon.ico"), {200, {}, iconBytes(10)});

        HttpMetadataService service(faviconFolder());
        auto both = [&]() -> QCoro::Task<std::pair<LinkMetadata, LinkMetadata>> {
            // Both lookups are started before either is awaited, so they overlap. /b starts first
            // but is answered after 200 ms, which lets /a finish while /b is still waiting; the
            // titles must not get mixed up.
            auto b = service.fetch(m_server->url(QStringLiteral("/b")).toString());
            auto a = service.fetch(m_server->url(QStringLiteral("/a")).toString());
            LinkMetadata first = co_await a;
            LinkMetadata second = co_await b;
            co_return std::pair{first, second};
        };
        const auto [a, b] = QCoro::waitFor(both());
        QCOMPARE(a.websiteName, std::optional<QString>("A"));
        QCOMPARE(b.websiteName, std::optional<QString>("B"));
    }

    void pageOverTheSizeCapIsReadUpToIt()
    {
        QByteArray html = "<html><head><title>Huge</title><link rel=icon href=/big.ico></head><body>";
        // The filler alone is 1024 bytes longer than the cap, so the cut falls inside the run of
        // x, behind the title and the icon link.
        html += QByteArray(HttpMetadataService::maxPageBytes + 1024, 'x');
        TestHttpServer::Response page{200, {{"Content-Type", "text/html; charset=utf-8"}}, html};
        // Without a Content-Length the size is not announced, so the cap has to be applied while
        // the body is being read.
        page.sendContentLength = false;
        m_server->route(QStringLiteral("/"), page);
        m_server->route(QStringLiteral("/big.ico"), {200, {}, iconBytes(10)});
        const LinkMetadata result = fetch(m_server->url().toString());
        QCOMPARE(result.websiteName, std::optional<QString>("Huge"));
        QVERIFY(result.faviconPath.has_value());
    }

    // The time limit covers the parsing as well as the network. When it runs out there, the result
    // is empty as a whole, and even the title at the very start of the page is not kept.
    void pathologicalMarkupIsGivenUp()
    {
        // Deeply nested unclosed elements make the parser's work grow with
        // the square of the nesting; unbounded this page parses for minutes.
        QByteArray html = "<title>Deep</title>";
        // 100000 tags of five bytes make about 500 KB, so it is the depth of the nesting and not
        // the size of the page that is costly.
        for (int i = 0; i < 100000; ++i)
            html += "<div>";
        m_server->page(QStringLiteral("/"), html);
        m_server->route(QStringLiteral("/favicon.ico"), {200, {}, iconBytes(10)});
        // Parsed to its end, the page would give its title and the icon.
        QCOMPARE(fetch(m_server->url().toString(), 300ms), LinkMetadata::empty());
    }

    void addressWithoutSchemeIsAskedOverHttps()
    {
        m_server->page(QStringLiteral("/page"), "<title>Plain HTTP</title>");
        const LinkMetadata result = fetch(QStringLiteral("127.0.0.1:%1/page").arg(m_server->port()), 1000ms);
        // The plain server cannot answer a TLS handshake: no title, and what
        // reached it was a TLS record (0x16 = handshake), not an HTTP request.
        QCOMPARE(result, LinkMetadata::empty());
        QVERIFY(m_server->requests().isEmpty());
        // A connection must have been made; an address refused beforehand would leave the result
        // and the request list just as empty.
        QVERIFY(!m_server->connectionStarts().isEmpty());
        QCOMPARE(m_server->connectionStarts().first().left(1), QByteArray("\x16"));
    }

    void unusableAddressesGiveNothing_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("blank") << QStringLiteral("   ");
        QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1/file");
        // The address itself is usable here and it is the connection that fails. A network error
        // gives the same empty result as an address of the wrong kind.
        QTest::newRow("closed port") << QStringLiteral("http://127.0.0.1:1/");
    }

    void unusableAddressesGiveNothing()
    {
        QFETCH(QString, url);
        QCOMPARE(fetch(url), LinkMetadata::empty());
    }

    // The euro sign is the three bytes E2 82 AC, and truncated says whether the body was cut. An
    // unfinished sequence at the very end is forgiven in a cut body alone: "a" followed by E2 82
    // then gives "a", while the same bytes in a whole body give no text.
    void decodeCutUtf8_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("truncated");
        QTest::addColumn<std::optional<QString>>("text");
        const QByteArray euro = "\xe2\x82\xac";
        QTest::newRow("whole") << QByteArray("a" + euro) << false << std::optional<QString>(QStringLiteral(u"a\u20ac"));
        QTest::newRow("ends inside a sequence") << QByteArray("a" + euro.left(2)) << false << std::optional<QString>();
        QTest::newRow("cut inside a sequence") << QByteArray("a" + euro.left(2)) << true << std::optional<QString>("a");
        QTest::newRow("cut after a sequence") << QByteArray("a" + euro) << true << std::optional<QString>(QStringLiteral(u"a\u20ac"));
        // The literal is split because "\xffb" would be read as one longer hexadecimal escape. FF
        // cannot occur in UTF-8, and it is not an unfinished sequence at the end, so the body is
        // refused although it was cut.
        QTest::newRow("cut does not excuse bad bytes") << QByteArray("a\xff" "b") << true << std::optional<QString>();
    }

    void decodeCutUtf8()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, truncated);
        QFETCH(std::optional<QString>, text);
        QCOMPARE(HttpMetadataService::decodeBody(body, "text/html;charset=utf-8", truncated), text);
    }
};

// Written out instead of using a Qt Test main macro because the application object has to be a
// DeliveryTrackingApplication, whose insideANetworkReply() is asked by
// serviceDeletedAsSoonAsItsFetchEnds. It is created before the test object and outlives it.
int main(int argc, char *argv[])
{
    DeliveryTrackingApplication app(argc, argv);
    TstMetadataService test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_metadata_service.moc"
