/*
 * Runs the desktop Google sign-in through consent, restore, token renewal and sign-out against a
 * fake server, an in-memory secret store and a scripted browser. Tests that need a server build a
 * Rig, turn knobs on its fakes, run an operation to its end with TestAsync::await, and then check
 * both what the auth object reports and what the fakes recorded: call counts, stored text and
 * opened pages. A knob has to be set before the operation it should affect. Table-driven tests get
 * their rows from the slot of the same name ending in _data.
 */
#include "core/utils/clock.h"
#include "features/sync/application/desktop_drive_auth.h"
#include "features/sync/data/authorized_client.h"
#include "features/sync/data/drive_client.h"
#include "features/sync/domain/sign_in_exception.h"
#include "features/sync/domain/stored_drive_session.h"
#include "support/async_test.h"
#include "support/fake_google_server.h"
#include "support/in_memory_secret_store.h"
#include "support/scripted_browser.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QtTest>

namespace {
const QString driveScope = QStringLiteral("https://www.googleapis.com/auth/drive.file");

// The auth object works on the very secrets and browser held here, so a test can change their
// knobs after construction. It is declared last and therefore destroyed first, before the fakes it
// was given.
struct Rig {
    FakeGoogleServer google;
    InMemorySecretStore secrets;
    ScriptedBrowser browser;
    std::unique_ptr<DesktopDriveAuth> auth;

    Rig()
    {
        auth = std::make_unique<DesktopDriveAuth>(config(), secrets, browser);
    }
    // Builds a new value on each call, so a test can alter one field or start a second auth object
    // over the same fakes without touching rig.auth.
    GoogleConfig config() const
    {
        GoogleConfig c;
        c.clientId = google.clientId;
        c.clientSecret = google.clientSecret;
        c.authorizationUrl = google.authorizationUrl();
        c.tokenUrl = google.tokenUrl();
        c.revocationUrl = google.revocationUrl();
        c.driveBaseUrl = google.baseUrl();
        return c;
    }
    // Uses the production encoder, so a restore reads the same format that a real sign-in would
    // have stored.
    QString storedSession(const QString &token, const QStringList &scopes = {driveScope}) const
    {
        return StoredDriveSession{token, scopes}.encode();
    }
};

// Runs signIn and tells how it ended.
enum class Ended { connected, failed, timedOut };
// Turns the two sign-in exceptions into values that QCOMPARE can check; another exception type
// passes through. The bool that signIn answers is dropped, so a cancelled sign-in would count as
// connected here. That is why the cancel test awaits signIn itself.
Ended signIn(DesktopDriveAuth &auth)
{
    try {
        TestAsync::await(auth.signIn());
        return Ended::connected;
    } catch (const SignInTimeoutException &) {
        return Ended::timedOut;
    } catch (const SignInFailedException &) {
        return Ended::failed;
    }
}
} // namespace

class TestDriveAuth : public QObject {
    Q_OBJECT
private slots:
    void signInConsentsAndStoresTheGrant();
    void signInRefusals_data();
    void signInRefusals();
    void signInTimesOutAndIgnoresALateAnswer();
    void cancelledSignInAnswersFalseAndClosesTheListener();
    void signInWithoutRefreshTokenStoresNothing();
    void signInKeepsGoingWhenTheStoreRefuses();
    void restore_data();
    void restore();
    void concurrentRestoresShareOneRefresh();
    void signOutClearsForgetsAndRevokes();
    void signOutGivesUpOnASlowRevocation();
    void expiredAccessTokenIsRenewedBeforeARequest();
    void withoutClientIdSyncIsUnavailable();
    void environmentPointsEndpointsAtLoopbackOnly();
    // Qt Test runs this after each test function and each data row, even when a check returned
    // early, so a clock set by one test does not leak into the next.
    void cleanup() { setClockForTesting({}); }
};

void TestDriveAuth::signInConsentsAndStoresTheGrant()
{
    Rig rig;
    QCOMPARE(signIn(*rig.auth), Ended::connected);
    QVERIFY(rig.auth->isSignedIn());
    QVERIFY(rig.auth->authorizedClient());
    QCOMPARE(rig.google.exchangeCalls, 1);

    // The consent page carried a fresh S256 challenge and state and a loopback redirect.
    QCOMPARE(rig.browser.opened.size(), 1);
    // A copy, because the second sign-in below overwrites lastAuthorization and the two are
    // compared.
    const QUrlQuery asked = rig.google.lastAuthorization;
    QCOMPARE(asked.queryItemValue("code_challenge_method"), QStringLiteral("S256"));
    // A SHA-256 digest has 32 bytes, and its base64url form without padding takes 43 characters:
    // 256 bits at 6 bits each, rounded up.
    QCOMPARE(asked.queryItemValue("code_challenge").size(), 43);
    QVERIFY(asked.queryItemValue("state").size() >= 22);
    // The redirect address is percent-encoded inside the query, so it is fully decoded before it
    // is parsed as a URL of its own.
    const QUrl redirect(asked.queryItemValue("redirect_uri", QUrl::FullyDecoded));
    QCOMPARE(redirect.host(), QStringLiteral("127.0.0.1"));

    // The browser saw the success page.
    QVERIFY(TestAsync::waitUntil([&] { return rig.browser.finished; }));
    QCOMPARE(rig.browser.finalStatus, 200);
    QVERIFY(rig.browser.finalBody.contains("<title>Authorization successful.</title>"));
    QVERIFY(rig.browser.finalBody.contains("Application has successfully obtained access credentials"));
    QVERIFY(rig.browser.finalBody.contains("This window can be closed now."));

    // The grant is stored; the access token is not.
    QVERIFY(rig.secrets.value);
    const auto stored = StoredDriveSession::decode(*rig.secrets.value);
    QVERIFY(stored);
    QVERIFY(rig.google.isRefreshTokenValid(stored->refreshToken));
    QCOMPARE(stored->scopes, QStringList{driveScope});
    // Looks for the token anywhere in the stored text, not in one field, so it cannot slip in
    // under another name.
    QVERIFY(!rig.secrets.value->contains(rig.auth->authorizedClient()->credentials().accessToken));

    // The listener took its one request and is closed.
    QTcpSocket probe;
    // The port is the one the consent page was told to redirect to; a closed port makes the
    // connection fail.
    probe.connectToHost(QHostAddress::LocalHost, redirect.port());
    QVERIFY(!probe.waitForConnected(1000));

    // A second sign-in uses a fresh state and verifier.
    QCOMPARE(signIn(*rig.auth), Ended::connected);
    QVERIFY(rig.google.lastAuthorization.queryItemValue("state") != asked.queryItemValue("state"));
    QVERIFY(rig.google.lastAuthorization.queryItemValue("code_challenge") != asked.queryItemValue("code_challenge"));
}

// The enums travel as int columns and are cast back in the test, which spares registering them as
// meta types. Each row expects zero exchanges, because a refusal has to come before the code is
// traded for tokens.
void TestDriveAuth::signInRefusals_data()
{
    QTest::addColumn<int>("consent");
    QTest::addColumn<int>("browserMode");
    QTest::addColumn<int>("exchangeCalls");
    QTest::newRow("consent denied") << int(FakeGoogleServer::Consent::deny) << int(ScriptedBrowser::Mode::follow) << 0;
    QTest::newRow("state mismatch") << int(FakeGoogleServer::Consent::wrongState) << int(ScriptedBrowser::Mode::follow) << 0;
    // The server approves here and only the HTTP method of the redirect is wrong, so this row
    // fails for that reason alone.
    QTest::newRow("not a GET") << int(FakeGoogleServer::Consent::approve) << int(ScriptedBrowser::Mode::postToRedirect) << 0;
}

void TestDriveAuth::signInRefusals()
{
    QFETCH(int, consent);
    QFETCH(int, browserMode);
    QFETCH(int, exchangeCalls);
    Rig rig;
    rig.google.consent = FakeGoogleServer::Consent(consent);
    rig.browser.mode = ScriptedBrowser::Mode(browserMode);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(signIn(*rig.auth), Ended::failed);
    QVERIFY(clock.elapsed() < 10000); // at once, not at the time limit
    QVERIFY(!rig.auth->isSignedIn());
    QCOMPARE(rig.google.exchangeCalls, exchangeCalls);
    QCOMPARE(rig.secrets.writes, 0);
    // signIn may end before the browser has read its reply, hence the wait. A refused answer still
    // gets a page, with status 500, so the user is not left with a hanging tab.
    QVERIFY(TestAsync::waitUntil([&] { return rig.browser.finished; }));
    QCOMPARE(rig.browser.finalStatus, 500);
}

void TestDriveAuth::signInTimesOutAndIgnoresALateAnswer()
{
    // Nobody answers the consent page.
    {
        Rig rig;
        rig.browser.mode = ScriptedBrowser::Mode::ignore;
        rig.auth->setSignInTimeLimitMs(400);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(signIn(*rig.auth), Ended::timedOut);
        // Slightly under the 400 ms limit, because a timer may fire a little early.
        QVERIFY(clock.elapsed() >= 390);
        QVERIFY(!rig.auth->isSignedIn());
    }
    // The code arrives but the token answer comes after the limit.
    {
        Rig rig;
        // The answer needs 800 ms and the limit is 400 ms, so it arrives about 400 ms after signIn
        // has given up.
        rig.google.exchangeDelayMs = 800;
        rig.auth->setSignInTimeLimitMs(400);
        QCOMPARE(signIn(*rig.auth), Ended::timedOut);
        // The timeout came at about 400 ms, so this wait ends at about 1300 ms, well after the
        // answer due at 800 ms. Still being signed out then shows that the late answer was
        // dropped.
        QTest::qWait(900);
        QVERIFY(!rig.auth->isSignedIn());
        QCOMPARE(rig.secrets.writes, 0);
    }
}

void TestDriveAuth::cancelledSignInAnswersFalseAndClosesTheListener()
{
    Rig rig;
    rig.browser.mode = ScriptedBrowser::Mode::ignore;
    std::optional<bool> answer;
    // The coroutine reads its captures through the lambda object, so the lambda is kept in a named
    // variable. A temporary would be gone once the coroutine first suspends, and its captures with
    // it.
    auto run = [&]() -> QCoro::Task<> { answer = co_await rig.auth->signIn(); };
    auto task = run();
    // Cancelling makes sense only once the sign-in is waiting for the browser, and the opened page
    // is the sign of that.
    QVERIFY(TestAsync::waitUntil([&] { return !rig.browser.opened.isEmpty(); }));
    // The browser ignores the page in this mode, so the redirect address is read from the opened
    // URL instead of from a request at the server.
    const QUrl redirect(QUrlQuery(rig.browser.opened.first()).queryItemValue("redirect_uri", QUrl::FullyDecoded));
    QVERIFY(redirect.port() > 0);

    QElapsedTimer clock;
    clock.start();
    rig.auth->cancelSignIn();
    QVERIFY(TestAsync::waitUntil([&] { return answer.has_value(); }, 2000));
    QVERIFY(clock.elapsed() < 1000); // not the 60 s limit
    // Cancelling is an ordinary answer of false; it raises neither the failed nor the timeout
    // exception.
    QCOMPARE(*answer, false);
    QVERIFY(!rig.auth->isSignedIn());

    // The browser coming back late finds nobody listening, and nothing was stored.
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, redirect.port());
    QVERIFY(!probe.waitForConnected(1000));
    QCOMPARE(rig.google.exchangeCalls, 0);
    QCOMPARE(rig.secrets.writes, 0);

    // Cancelling with no sign-in waiting changes nothing, and the next sign-in works.
    rig.auth->cancelSignIn();
    rig.browser.mode = ScriptedBrowser::Mode::follow;
    QCOMPARE(signIn(*rig.auth), Ended::connected);
}

void TestDriveAuth::signInWithoutRefreshTokenStoresNothing()
{
    Rig rig;
    rig.google.issueRefreshToken = false;
    // The access token alone is enough for this run, so the sign-in counts as connected although
    // there is nothing to keep for later.
    QCOMPARE(signIn(*rig.auth), Ended::connected);
    QVERIFY(rig.auth->isSignedIn());
    QCOMPARE(rig.secrets.writes, 0);
    // The next run starts signed out.
    DesktopDriveAuth nextRun(rig.config(), rig.secrets, rig.browser);
    QCOMPARE(TestAsync::await(nextRun.restoreSession()), false);
}

void TestDriveAuth::signInKeepsGoingWhenTheStoreRefuses()
{
    Rig rig;
    rig.secrets.failWrites = true;
    QCOMPARE(signIn(*rig.auth), Ended::connected);
    QVERIFY(rig.auth->isSignedIn());
    // The store counts refused writes too, so 1 shows that saving was tried once and its failure
    // did not end the sign-in.
    QCOMPARE(rig.secrets.writes, 1);
}

// A refreshStatus of 0 lets the fake answer normally; another value is the HTTP status it returns.
// Text that cannot be decoded is left in the store and costs no refresh call.
void TestDriveAuth::restore_data()
{
    QTest::addColumn<QString>("stored"); // "VALID" stands for a grant the server knows
    QTest::addColumn<int>("refreshStatus");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<int>("refreshCalls");
    QTest::addColumn<bool>("keptStored");

    const QString valid = QStringLiteral("VALID");
    QTest::newRow("valid grant") << valid << 0 << true << 1 << true;
    QTest::newRow("nothing stored") << QString() << 0 << false << 0 << false;
    QTest::newRow("empty text") << QString("") << 0 << false << 0 << true;
    QTest::newRow("invalid json") << QString("{\"v\":1,") << 0 << false << 0 << true;
    QTest::newRow("version 2") << QString("{\"v\":2,\"refreshToken\":\"t\",\"scopes\":[\"https://www.googleapis.com/auth/drive.file\"]}")
                               << 0 << false << 0 << true;
    QTest::newRow("empty token") << QString("{\"v\":1,\"refreshToken\":\"\",\"scopes\":[\"https://www.googleapis.com/auth/drive.file\"]}")
                                 << 0 << false << 0 << true;
    QTest::newRow("empty scopes") << QString("{\"v\":1,\"refreshToken\":\"t\",\"scopes\":[]}") << 0 << false << 0 << true;
    QTest::newRow("number in scopes") << QString("{\"v\":1,\"refreshToken\":\"t\",\"scopes\":[1]}") << 0 << false << 0 << true;
    // This text decodes well but lacks the Drive scope, so it is removed, unlike the malformed
    // rows above, and no refresh is tried.
    QTest::newRow("scope not granted") << QString("{\"v\":1,\"refreshToken\":\"t\",\"scopes\":[\"email\"]}")
                                       << 0 << false << 0 << false;
    QTest::newRow("grant revoked (400)") << valid << 400 << false << 1 << false;
    QTest::newRow("grant expired (401)") << valid << 401 << false << 1 << false;
    // A 400 or 401 says the grant itself is dead and it is deleted. A 500 says nothing about the
    // grant, so it stays for a later attempt.
    QTest::newRow("server error keeps the grant") << valid << 500 << false << 1 << true;
}

void TestDriveAuth::restore()
{
    QFETCH(QString, stored);
    QFETCH(int, refreshStatus);
    QFETCH(bool, signedIn);
    QFETCH(int, refreshCalls);
    QFETCH(bool, keptStored);

    Rig rig;
    // A real token exists only once this row's own server has issued it, so the placeholder is
    // swapped here. The variable is overwritten because the check on the stored text below
    // compares against it.
    if (stored == QLatin1String("VALID"))
        stored = rig.storedSession(rig.google.grantRefreshToken());
    // Null and empty differ: QString() leaves the store without a value, while QString("") is put
    // in as an empty text.
    if (!stored.isNull())
        rig.secrets.value = stored;
    rig.google.refreshStatus = refreshStatus;

    QCOMPARE(TestAsync::await(rig.auth->restoreSession()), signedIn);
    QCOMPARE(rig.auth->isSignedIn(), signedIn);
    QCOMPARE(rig.google.refreshCalls, refreshCalls);
    QCOMPARE(rig.secrets.value.has_value() && rig.secrets.value == stored, keptStored);
    // A restore never rewrites the stored grant.
    QCOMPARE(rig.secrets.writes, 0);
    // Signed in: answers at once without asking again.
    if (signedIn) {
        QCOMPARE(TestAsync::await(rig.auth->restoreSession()), true);
        QCOMPARE(rig.google.refreshCalls, refreshCalls);
    }
}

void TestDriveAuth::concurrentRestoresShareOneRefresh()
{
    Rig rig;
    rig.secrets.value = rig.storedSession(rig.google.grantRefreshToken());
    // Holds the first refresh open long enough for the second restore to arrive while it is still
    // running.
    rig.google.refreshDelayMs = 200;
    // A QCoro task starts running as soon as it is called, so both restores are under way before
    // the first await. The second joins the first, which is why the store is read once too.
    auto first = rig.auth->restoreSession();
    auto second = rig.auth->restoreSession();
    QCOMPARE(TestAsync::await(std::move(first)), true);
    QCOMPARE(TestAsync::await(std::move(second)), true);
    QCOMPARE(rig.google.refreshCalls, 1);
    QCOMPARE(rig.secrets.reads, 1);
}

void TestDriveAuth::signOutClearsForgetsAndRevokes()
{
    Rig rig;
    QCOMPARE(signIn(*rig.auth), Ended::connected);
    // Taken before signing out, since the store is empty afterwards.
    const QString grant = StoredDriveSession::decode(*rig.secrets.value)->refreshToken;
    // Held without awaiting, so the next check sees the state at the point where signOut first
    // suspends.
    auto signingOut = rig.auth->signOut();
    QVERIFY(!rig.auth->isSignedIn()); // cleared before anything is awaited
    TestAsync::await(std::move(signingOut));
    QVERIFY(!rig.secrets.value);
    QCOMPARE(rig.google.revokedTokens, QStringList{grant});
    QVERIFY(!rig.google.isRefreshTokenValid(grant));

    // A store that refuses to delete gets an empty text instead.
    Rig refusing;
    refusing.secrets.value = refusing.storedSession(refusing.google.grantRefreshToken());
    QCOMPARE(TestAsync::await(refusing.auth->restoreSession()), true);
    refusing.secrets.failDeletes = true;
    TestAsync::await(refusing.auth->signOut());
    QCOMPARE(refusing.secrets.value, std::optional<QString>(QString()));
    // The empty text that replaced the grant has to read as signed out, as in the "empty text" row
    // of the restore table.
    QCOMPARE(TestAsync::await(refusing.auth->restoreSession()), false);
}

void TestDriveAuth::signOutGivesUpOnASlowRevocation()
{
    Rig rig;
    QCOMPARE(signIn(*rig.auth), Ended::connected);
    rig.google.revokeDelayMs = -1; // as if offline: no answer ever
    rig.auth->setRevokeTimeLimitMs(300);
    QElapsedTimer clock;
    clock.start();
    TestAsync::await(rig.auth->signOut());
    QVERIFY(clock.elapsed() >= 290);
    QVERIFY(clock.elapsed() < 5000);
    QVERIFY(!rig.auth->isSignedIn());
    // The revocation was sent and then abandoned at the 300 ms limit; sign-out completes locally
    // without its answer.
    QCOMPARE(rig.google.revokeCalls, 1);
}

void TestDriveAuth::expiredAccessTokenIsRenewedBeforeARequest()
{
    Rig rig;
    QCOMPARE(signIn(*rig.auth), Ended::connected);
    DriveClient drive(*rig.auth->authorizedClient(), rig.google.baseUrl());
    TestAsync::await(drive.findBackupFiles());
    // The token from the sign-in is still fresh, so the first request goes out without a renewal.
    QCOMPARE(rig.google.refreshCalls, 0);

    // Two hours later the token has run out on both sides.
    const Instant later = systemUtcNow().plusSeconds(2 * 3600);
    // The instant is captured by value, so the clock stands still there. The renewed token is
    // therefore not aged by the time the test takes.
    setClockForTesting([later] { return later; });
    rig.google.expireAccessTokens();
    TestAsync::await(drive.findBackupFiles());
    QCOMPARE(rig.google.refreshCalls, 1);
    // Two calls made two Drive requests: the renewal came before the second one, not as a retry
    // after a refused request.
    QCOMPARE(rig.google.driveRequests.size(), 2);
    // The renewed token stays in use while it is fresh.
    TestAsync::await(drive.findBackupFiles());
    QCOMPARE(rig.google.refreshCalls, 1);
}

void TestDriveAuth::withoutClientIdSyncIsUnavailable()
{
    Rig rig;
    GoogleConfig unconfigured = rig.config();
    unconfigured.clientId.clear();
    // A valid grant is in place, so the missing client id is the only thing that can make the
    // restore answer false.
    rig.secrets.value = rig.storedSession(rig.google.grantRefreshToken());
    DesktopDriveAuth auth(unconfigured, rig.secrets, rig.browser);
    QVERIFY(!auth.syncAvailable());
    QVERIFY(!auth.autoSyncAvailable());
    QCOMPARE(TestAsync::await(auth.restoreSession()), false);
    QCOMPARE(signIn(auth), Ended::failed);
    QVERIFY(rig.browser.opened.isEmpty());
    QCOMPARE(rig.google.refreshCalls, 0);
}

void TestDriveAuth::environmentPointsEndpointsAtLoopbackOnly()
{
    // An environment object of its own, so neither the variables of the machine nor those of the
    // process play a part.
    QProcessEnvironment env;
    env.insert("QUILLBOX_GOOGLE_TOKEN_URL", "http://127.0.0.1:8123/token");
    env.insert("QUILLBOX_GOOGLE_AUTH_URL", "http://auth.example.com/auth"); // plain http off the machine
    env.insert("QUILLBOX_GOOGLE_DRIVE_URL", "https://drive.example.com/api");
    env.insert("QUILLBOX_TEST_OAUTH_CLIENT_ID", "from-env");
    const GoogleConfig config = GoogleConfig::fromBuild(env);
    QCOMPARE(config.tokenUrl, QUrl("http://127.0.0.1:8123/token"));
    // The plain http override is ignored in favour of the built-in address. Plain http is taken
    // for the local machine, as with the token URL above, and https for another host too, as with
    // the Drive URL below.
    QCOMPARE(config.authorizationUrl, QUrl("https://accounts.google.com/o/oauth2/v2/auth"));
    QCOMPARE(config.revocationUrl, QUrl("https://oauth2.googleapis.com/revoke"));
    // The given path /api gains a final slash.
    QCOMPARE(config.driveBaseUrl, QUrl("https://drive.example.com/api/"));
    QCOMPARE(config.clientId, QStringLiteral("from-env"));

    const GoogleConfig plain = GoogleConfig::fromBuild(QProcessEnvironment());
    QCOMPARE(plain.driveBaseUrl, QUrl("https://www.googleapis.com/"));
    QCOMPARE(plain.tokenUrl, QUrl("https://oauth2.googleapis.com/token"));
}

QTEST_GUILESS_MAIN(TestDriveAuth)
#include "tst_drive_auth.moc"
