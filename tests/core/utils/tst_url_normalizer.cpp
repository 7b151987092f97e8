#include "core/utils/url_helpers.h"
#include "core/utils/url_normalizer.h"

#include <QTest>

class TestUrlNormalizer : public QObject {
    Q_OBJECT

private slots:
    void normalize_data();
    void normalize();
    void sameLink_data();
    void sameLink();
    void toLaunchUri_data();
    void toLaunchUri();
    void hosts_data();
    void hosts();
    void unicodeHosts_data();
    void unicodeHosts();
    void linkHostAgreesWithLaunchUri_data();
    void linkHostAgreesWithLaunchUri();
    void unusualSchemesNeedConfirmation_data();
    void unusualSchemesNeedConfirmation();
};

void TestUrlNormalizer::normalize_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("key");

    // Case: scheme and host lower, path and query keep their case.
    QTest::newRow("case") << "HTTP://Example.COM/Path?Q=A" << "http://example.com/Path?Q=A";
    QTest::newRow("blanks around") << "  https://example.com/a/ \t" << "https://example.com/a";
    // Host: one leading www. goes, a second one stays.
    QTest::newRow("www") << "https://www.example.com/" << "https://example.com";
    QTest::newRow("www twice") << "https://www.www.example.com" << "https://www.example.com";
    QTest::newRow("www inside host") << "https://sub.www.example.com" << "https://sub.www.example.com";
    QTest::newRow("escaped letter in host") << "https://Ex%41mple.com/" << "https://example.com";
    QTest::newRow("non-ascii host") << "http://ÄBC.de/Ä" << "http://%C3%A4bc.de/%C3%84";
    QTest::newRow("ipv6 literal") << "https://[2001:DB8::1]:443/x" << "https://[2001:db8::1]/x";
    // Ports: default dropped (also with leading zeros or empty), others kept.
    QTest::newRow("http 80") << "http://example.com:80/a" << "http://example.com/a";
    QTest::newRow("https 443") << "https://example.com:443" << "https://example.com";
    QTest::newRow("http 0080") << "http://example.com:0080/a" << "http://example.com/a";
    QTest::newRow("empty port") << "http://example.com:/a" << "http://example.com/a";
    QTest::newRow("443 on http") << "http://example.com:443/" << "http://example.com:443";
    QTest::newRow("other port") << "https://example.com:8443/x" << "https://example.com:8443/x";
    // Left out: user information and fragment.
    QTest::newRow("userinfo fragment") << "http://user:pw@example.com/x#frag" << "http://example.com/x";
    // Path: one trailing slash, dot segments, percent-encoding.
    QTest::newRow("two trailing slashes") << "https://example.com/a//" << "https://example.com/a/";
    QTest::newRow("dot segments") << "https://example.com/a/./b/../c" << "https://example.com/a/c";
    QTest::newRow("dot segments above root") << "https://example.com/../../a/.." << "https://example.com";
    QTest::newRow("escaped dots and tilde") << "https://example.com/%7euser/%2E%2e/x" << "https://example.com/x";
    QTest::newRow("escaped slash stays") << "https://example.com/a%2fb" << "https://example.com/a%2Fb";
    QTest::newRow("escaped reserved upper hex") << "https://example.com/?q=%3a%c3%a9" << "https://example.com?q=%3A%C3%A9";
    QTest::newRow("space") << "https://example.com/a b" << "https://example.com/a%20b";
    QTest::newRow("non-ascii path") << "https://example.com/café" << "https://example.com/caf%C3%A9";
    QTest::newRow("emoji path") << QStringLiteral("https://example.com/\U0001F600") << "https://example.com/%F0%9F%98%80";
    QTest::newRow("lone percent") << "https://example.com/100%" << "https://example.com/100%25";
    QTest::newRow("empty query") << "https://example.com/a?" << "https://example.com/a";
    QTest::newRow("query with slash and question") << "https://example.com/?a=/b?c" << "https://example.com?a=/b?c";
    QTest::newRow("authority without scheme") << "//Example.com/Path/" << "example.com/Path";
    // No host: the whole text in lower case.
    QTest::newRow("mailto") << "mailto:John.Doe@Example.COM" << "mailto:john.doe@example.com";
    QTest::newRow("bare host and path") << "Example.com/Path" << "example.com/path";
    QTest::newRow("empty host") << "FILE:///C:/Docs" << "file:///c:/docs";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("blank") << "   " << "";
    QTest::newRow("full lower-casing") << QStringLiteral("ΟΔΟΣ İ") << QStringLiteral("οδος i\u0307");
    // Not a URI reference: the whole text in lower case as well.
    QTest::newRow("bad port") << "http://Example.com:8o/" << "http://example.com:8o/";
    QTest::newRow("bad ip literal") << "http://[Zz]/X" << "http://[zz]/x";
    QTest::newRow("bad scheme") << "1http://Example.com/X" << "1http://example.com/x";
}

void TestUrlNormalizer::normalize()
{
    QFETCH(QString, url);
    QFETCH(QString, key);
    QCOMPARE(UrlNormalizer::normalize(url), key);
}

void TestUrlNormalizer::sameLink_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");

    QTest::newRow("scheme and host case") << "HTTPS://EXAMPLE.COM/a" << "https://example.com/a" << true;
    QTest::newRow("www and trailing slash") << "https://www.example.com/news/" << "https://example.com/news" << true;
    QTest::newRow("default port") << "https://example.com:443/a" << "https://example.com/a" << true;
    QTest::newRow("user information") << "https://me@example.com/a" << "https://example.com/a" << true;
    QTest::newRow("fragment") << "https://example.com/a#top" << "https://example.com/a" << true;
    QTest::newRow("escape case") << "https://example.com/%c3%a9" << "https://example.com/%C3%A9" << true;
    QTest::newRow("escaped against plain") << "https://example.com/café" << "https://example.com/caf%c3%a9" << true;
    QTest::newRow("http against https") << "http://example.com/a" << "https://example.com/a" << false;
    QTest::newRow("path case") << "https://example.com/A" << "https://example.com/a" << false;
    QTest::newRow("query") << "https://example.com/a?x=1" << "https://example.com/a?x=2" << false;
    QTest::newRow("query against none") << "https://example.com/a?x=1" << "https://example.com/a" << false;
    QTest::newRow("non-default port") << "https://example.com:8443/" << "https://example.com/" << false;
}

void TestUrlNormalizer::sameLink()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    QCOMPARE(UrlNormalizer::normalize(a) == UrlNormalizer::normalize(b), same);
}

void TestUrlNormalizer::toLaunchUri_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("uri"); // empty: nothing

    QTest::newRow("full address") << "https://example.com/page?x=1" << "https://example.com/page?x=1";
    QTest::newRow("other scheme with host") << "ftp://files.example.com/a" << "ftp://files.example.com/a";
    QTest::newRow("bare host with path") << "  example.com/path  " << "https://example.com/path";
    QTest::newRow("host and port without scheme") << "localhost:8080/x" << "https://localhost:8080/x";
    QTest::newRow("scheme without host") << "mailto:someone@example.com" << "https://mailto:someone@example.com";
    QTest::newRow("retry fails") << "javascript:alert(1)" << "";
    QTest::newRow("blank") << "   " << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("authority only") << "//example.com/x" << "";
}

void TestUrlNormalizer::toLaunchUri()
{
    QFETCH(QString, text);
    QFETCH(QString, uri);
    const std::optional<QUrl> result = ::toLaunchUri(text);
    if (uri.isEmpty()) {
        QVERIFY2(!result, qPrintable(result ? result->toString() : QString()));
        return;
    }
    QVERIFY(result);
    QVERIFY(result->isValid());
    QCOMPARE(result->toString(), uri);
}

void TestUrlNormalizer::hosts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("displayHost");

    QTest::newRow("www and two labels") << "https://www.example.com/x" << "www.example.com" << "example.com";
    QTest::newRow("www and one label") << "https://www.example/x" << "www.example" << "www.example";
    QTest::newRow("no scheme") << "www.example.org/a" << "www.example.org" << "example.org";
    QTest::newRow("host in capitals") << "https://Example.COM" << "example.com" << "example.com";
    QTest::newRow("no host at all") << " not a url " << "not a url" << "not a url";
    QTest::newRow("blank") << "  " << "" << "";
    QTest::newRow("ip shorthand") << "http://127.1/" << "127.0.0.1" << "127.0.0.1";
    QTest::newRow("idna") << "https://www.xn--bcher-kva.de" << "www.bücher.de" << "bücher.de";
}

void TestUrlNormalizer::hosts()
{
    QFETCH(QString, text);
    QFETCH(QString, host);
    QFETCH(QString, displayHost);
    QCOMPARE(linkHost(text), host);
    QCOMPARE(linkDisplayHost(text), displayHost);
}

// Hosts are shown in Unicode, whatever QUrl's own list of trusted top-level
// domains says, while the address itself keeps the form it was typed in.
void TestUrlNormalizer::unicodeHosts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("displayHost");
    QTest::addColumn<QString>("displayUrl");

    QTest::newRow("arabic") << "https://xn--mgbh0fb.xn--kgbechtv/" << QStringLiteral("مثال.إختبار") << QStringLiteral("https://مثال.إختبار/");
    QTest::newRow("arabic, capitals") << "HTTPS://XN--MGBH0FB.XN--KGBECHTV/a" << QStringLiteral("مثال.إختبار")
                                      << QStringLiteral("HTTPS://مثال.إختبار/a");
    QTest::newRow("cyrillic with www and a query")
        << "https://www.xn--e1afmkfd.xn--p1ai/a?b=xn--e1afmkfd" << QStringLiteral("пример.рф")
        << QStringLiteral("https://www.пример.рф/a?b=xn--e1afmkfd");
    QTest::newRow("japanese mixes han and kana") << "xn--eckwd4c7cu47r2wf.jp/x" << QStringLiteral("ドメイン名例.jp")
                                                 << QStringLiteral("ドメイン名例.jp/x");
    QTest::newRow("plain ascii") << "https://www.example.com/x" << "example.com" << "https://www.example.com/x";
    // A Cyrillic "а" in front of Latin letters looks like "apple.com": the
    // label keeps its ACE form so it cannot pass for the real one.
    QTest::newRow("look-alike stays encoded") << "https://xn--pple-43d.com/" << "xn--pple-43d.com"
                                              << "https://xn--pple-43d.com/";
    QTest::newRow("no host") << "not a url" << "not a url" << "not a url";
}

void TestUrlNormalizer::unicodeHosts()
{
    QFETCH(QString, text);
    QFETCH(QString, displayHost);
    QFETCH(QString, displayUrl);
    QCOMPARE(linkUnicodeDisplayHost(text), displayHost);
    QCOMPARE(::displayUrl(text), displayUrl);
}

// linkHost reads plain hosts without building a QUrl; whatever the input, the
// answer must be the host of the URI that toLaunchUri would open.
void TestUrlNormalizer::linkHostAgreesWithLaunchUri_data()
{
    QTest::addColumn<QString>("text");
    const char *const texts[] = {
        "https://Example.com/a", "http://a.b-c.com:8080/x?y#z", "example.com", "example.com:443",
        "Example.com:80abc/x", "localhost:8080/x", "mailto:someone@Example.com", "http://user@Host.com/",
        "http://u@h@x.com/", "http://-foo.com/", "http://foo-.com/", "http://a..b.com/", "http://a_b.com/",
        "http://host.com./", "http://0x7f.1/", "http://1.2.3.4:99/", "http://foo.123/", "http://1a.com/",
        "http://XN--bcher-kva.de/", "http://h:65535/", "http://h:65536/", "http://h:00080/", "http:///x",
        "http://", "//example.com/x", "https://[::1]:8080/", "https://bücher.de/", "exa mple.com/x",
        "http://exa mple.com/", "a:b", "1a:b", ":x", "?q", "#f", "/path/only", "http://h.com\\x",
        "http://ex%41mple.com/", "www.", "HTTP://WWW.EXAMPLE.COM", "https://a.com:/x", "foo:bar@baz.com/x",
        // Odd paths, queries and fragments must not change the host.
        "http://a.com/[x]?y=[1]#[z]", "http://a.com/x y{}|^`\"<>", "http://a.com/%zz%", "http://a.com/\t/x",
        "http://a.com/ü?ö#ä", "a.com/[x]", "a.com?q=a b", "a.com#x y", "http://a.com:8080:90/",
        "http://a.com/x\\y", "http://a.com/%00",
    };
    for (const char *t : texts)
        QTest::newRow(t) << QString::fromUtf8(t);
    const QString longLabel(64, u'a');
    QTest::newRow("64-letter label") << QStringLiteral("https://%1.com/").arg(longLabel);
    QTest::newRow("63-letter label") << QStringLiteral("https://%1.com/").arg(longLabel.left(63));
}

void TestUrlNormalizer::linkHostAgreesWithLaunchUri()
{
    QFETCH(QString, text);
    const std::optional<QUrl> uri = ::toLaunchUri(text);
    const QString expected = uri && !uri->host().isEmpty() ? uri->host() : text.trimmed();
    QCOMPARE(linkHost(text), expected);
}

void TestUrlNormalizer::unusualSchemesNeedConfirmation_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<bool>("asks");

    QTest::newRow("http") << "http://example.com/a" << false;
    QTest::newRow("HTTPS in capitals") << "HTTPS://EXAMPLE.COM/A" << false;
    QTest::newRow("mixed-case http") << "hTtP://example.com" << false;
    QTest::newRow("mailto") << "mailto:someone@example.com" << false;
    QTest::newRow("ftp") << "ftp://files.example.com/a" << false;
    QTest::newRow("file") << "file:///etc/passwd" << true;
    QTest::newRow("file on a share") << "file://server/share/setup.exe" << true;
    QTest::newRow("javascript") << "javascript:alert(1)" << true;
    QTest::newRow("smb") << "smb://nas.local/share" << true;
    QTest::newRow("custom app") << "custom-app://open?item=42" << true;
    QTest::newRow("settings page") << "ms-settings:privacy" << true;
    // Near misses of the known names are other schemes.
    QTest::newRow("https prefix") << "https-evil://example.com" << true;
    QTest::newRow("ftps") << "ftps://files.example.com" << true;
    QTest::newRow("no scheme") << "example.com/a" << true;
}

void TestUrlNormalizer::unusualSchemesNeedConfirmation()
{
    QFETCH(QString, uri);
    QFETCH(bool, asks);
    QCOMPARE(!opensWithoutConfirmation(QUrl(uri)), asks);
}

QTEST_APPLESS_MAIN(TestUrlNormalizer)
#include "tst_url_normalizer.moc"
