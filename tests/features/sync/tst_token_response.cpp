// Reading the token endpoint's answer: which answers give credentials, and
// when the access token is taken to expire, whatever figure the answer holds.
#include "features/sync/data/token_response.h"

#include <QtTest>

// Each case hands a literal body to parseTokenResponse() with the instant of asking and the scopes
// asked for, so no request is sent.
class TestTokenResponse : public QObject {
    Q_OBJECT

private slots:
    void expiry_data();
    void expiry();
    void refusedAnswers_data();
    void refusedAnswers();
    void scopes();
};

void TestTokenResponse::expiry_data()
{
    // Holds raw JSON text rather than a number, so that quoted, fractional and oversized figures
    // can reach the parser.
    QTest::addColumn<QByteArray>("expiresIn");
    QTest::addColumn<qint64>("seconds");

    QTest::newRow("as given") << QByteArray("3599") << qint64(3599);
    // Without a usable figure the lifetime is taken as 3600 seconds. A number in quotes counts as
    // unusable too.
    QTest::newRow("absent") << QByteArray() << qint64(3600);
    QTest::newRow("not a number") << QByteArray("\"3599\"") << qint64(3600);
    // The fraction is cut off, not rounded: 1799.9 gives 1799.
    QTest::newRow("fraction") << QByteArray("1799.9") << qint64(1799);
    QTest::newRow("zero") << QByteArray("0") << qint64(0);
    // The highest figure accepted. One second more falls back to 3600 instead of being capped at a
    // day.
    QTest::newRow("a day") << QByteArray("86400") << qint64(86400);
    // A negative figure does not fall back to 3600: the token counts as expired at the moment of
    // asking.
    QTest::newRow("negative: expired") << QByteArray("-5") << qint64(0);
    QTest::newRow("negative fraction") << QByteArray("-0.5") << qint64(0);
    // Figures past a day are not believed; the largest ones used to overflow
    // the expiry instant (and, as a fraction, the conversion to an integer).
    QTest::newRow("over a day") << QByteArray("86401") << qint64(3600);
    QTest::newRow("largest signed") << QByteArray("9223372036854775807") << qint64(3600);
    QTest::newRow("largest unsigned") << QByteArray("18446744073709551615") << qint64(3600);
    QTest::newRow("most negative") << QByteArray("-9223372036854775808") << qint64(0);
    QTest::newRow("huge fraction") << QByteArray("1e300") << qint64(3600);
    QTest::newRow("huge negative fraction") << QByteArray("-1e300") << qint64(0);
}

void TestTokenResponse::expiry()
{
    QFETCH(QByteArray, expiresIn);
    QFETCH(qint64, seconds);

    const Instant asked = Instant::fromUtc(2025, 6, 1, 12);
    QByteArray body = R"({"access_token":"ya29.token","token_type":"Bearer")";
    // Only a null array leaves the member out, which makes the absent row. The object is still
    // open here and is closed after this step.
    if (!expiresIn.isNull())
        body += R"(,"expires_in":)" + expiresIn;
    body += '}';
    const std::optional<OAuthCredentials> credentials = parseTokenResponse(body, asked, {QStringLiteral("s")});
    QVERIFY(credentials);
    QCOMPARE(credentials->accessToken, QStringLiteral("ya29.token"));
    // Compared in microseconds, so the expiry must be exact: 3599 seconds is a distance of
    // 3599000000.
    QCOMPARE(credentials->expiresAt.micros() - asked.micros(), seconds * 1000000);
}

void TestTokenResponse::refusedAnswers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not JSON") << QByteArray("access_token=x");
    QTest::newRow("array") << QByteArray(R"([{"access_token":"x"}])");
    // A well-formed object is not enough; without an access token there are no credentials.
    QTest::newRow("error answer") << QByteArray(R"({"error":"invalid_grant"})");
    QTest::newRow("empty token") << QByteArray(R"({"access_token":""})");
    QTest::newRow("token not a text") << QByteArray(R"({"access_token":12})");
    // The token itself is complete here, but the body does not parse as JSON, so nothing is taken
    // from it.
    QTest::newRow("cut short") << QByteArray(R"({"access_token":"x","expires_in":36)");
}

void TestTokenResponse::refusedAnswers()
{
    QFETCH(QByteArray, body);
    // The instant and scopes are valid, which leaves the body as the only cause for refusal.
    QVERIFY(!parseTokenResponse(body, Instant::fromUtc(2025, 6, 1), {QStringLiteral("s")}));
}

void TestTokenResponse::scopes()
{
    const QStringList fallback{QStringLiteral("https://www.googleapis.com/auth/drive.file")};
    const Instant asked = Instant::fromUtc(2025, 6, 1);
    // The granted scopes are split at spaces and empty parts dropped, so the blanks around and
    // between the words leave just two entries.
    const auto granted = parseTokenResponse(R"({"access_token":"a","refresh_token":"r","scope":" one  two "})", asked, fallback);
    QVERIFY(granted);
    QCOMPARE(granted->scopes, QStringList({QStringLiteral("one"), QStringLiteral("two")}));
    QCOMPARE(granted->refreshToken, QStringLiteral("r"));
    // A scope of blanks alone is treated as not given, and the scopes asked for stand in. The
    // missing refresh token gives an empty text and does not refuse the answer.
    const auto blank = parseTokenResponse(R"({"access_token":"a","scope":"  "})", asked, fallback);
    QVERIFY(blank);
    QCOMPARE(blank->scopes, fallback);
    QVERIFY(blank->refreshToken.isEmpty());
}

QTEST_GUILESS_MAIN(TestTokenResponse)
#include "tst_token_response.moc"
