/*
 * Exercises the sync controller, and the scheduler that calls it after local changes, over a real
 * library file and a fake Google server. Most tests build a Rig, which returns once the controller
 * has loaded, then start an operation and compare its outcome with the controller's state, the
 * stored settings and the requests the server recorded. Delaying the server's file lookup holds
 * the controller busy, so overlapping calls can be checked. The scheduler tests count runs through
 * its runFinished signal, and the last test checks message texts and time formatting without a
 * rig.
 */
#include "core/utils/clock.h"
#include "features/backup/application/backup_service.h"
#include "features/categories/data/category_repository_sqlite.h"
#include "features/links/data/link_repository_sqlite.h"
#include "features/settings/data/settings_repository.h"
#include "features/settings/domain/settings_keys.h"
#include "features/sync/application/desktop_drive_auth.h"
#include "features/sync/application/drive_sync_service.h"
#include "features/sync/application/sync_controller.h"
#include "features/sync/application/sync_scheduler.h"
#include "features/sync/domain/stored_drive_session.h"
#include "features/sync/domain/sync_messages.h"
#include "support/async_test.h"
#include "support/fake_google_server.h"
#include "support/in_memory_secret_store.h"
#include "support/scripted_browser.h"
#include "support/temp_library.h"

#include <QRegularExpression>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Times are formatted in local time; pin it.
void pinTimeZone()
{
    qputenv("TZ", "UTC");
}
// Runs during static initialisation, before main creates the application object and before any
// time zone is looked up and cached.
Q_CONSTRUCTOR_FUNCTION(pinTimeZone)

// The controller over real parts: a library file, the fake Google, the
// desktop sign-in and the sync service.
struct Rig {
    // Later members refer to earlier ones, so the controller is destroyed first and the library
    // file last.
    TempLibrary library;
    LinkRepositorySqlite links{*library.db};
    CategoryRepositorySqlite categories{*library.db};
    SettingsRepositorySqlite settings{*library.db};
    BackupService backup{*library.db};
    FakeGoogleServer google;
    InMemorySecretStore secrets;
    ScriptedBrowser browser;
    std::unique_ptr<DesktopDriveAuth> auth;
    std::unique_ptr<DriveSyncService> sync;
    std::unique_ptr<SyncController> controller;

    // The defaults describe a signed-in user with automatic sync on. A test names just what
    // differs, as in Rig({.autoSync = false}), and Rig({}) takes them all.
    struct Options {
        bool storedGrant = true;
        bool autoSync = true;
        bool configured = true;
    };

    explicit Rig(Options o)
    {
        GoogleConfig c;
        // Without a client id the controller reports sync as unavailable, whatever else is stored.
        c.clientId = o.configured ? google.clientId : QString();
        c.clientSecret = google.clientSecret;
        c.authorizationUrl = google.authorizationUrl();
        c.tokenUrl = google.tokenUrl();
        c.revocationUrl = google.revocationUrl();
        c.driveBaseUrl = google.baseUrl();
        if (o.storedGrant)
            secrets.value = StoredDriveSession{google.grantRefreshToken(), DesktopDriveAuth::requiredScopes()}.encode();
        // Stored as the text "true" or "false", and awaited before the controller exists, because
        // the controller reads the setting while loading.
        TestAsync::await(settings.set(SettingsKeys::syncAutoEnabled, o.autoSync ? "true" : "false"));
        auth = std::make_unique<DesktopDriveAuth>(c, secrets, browser);
        sync = std::make_unique<DriveSyncService>(*auth, c.driveBaseUrl, backup, *library.db, links, categories,
                                                  settings);
        controller = std::make_unique<SyncController>(*auth, *sync, settings);
        if (!TestAsync::waitUntil([this] { return controller->isLoaded(); }))
            throw std::runtime_error("controller did not load");
    }
    // Counts file lookups on Drive. A sync that reaches the server makes one, so this tells how
    // many really ran, as opposed to calls that were refused.
    int finds() const
    {
        int n = 0;
        for (const auto &r : google.driveRequests)
            n += (r.method == "GET" && r.path == QLatin1String("/drive/v3/files")) ? 1 : 0;
        return n;
    }
};
} // namespace

class TestSyncController : public QObject {
    Q_OBJECT
private slots:
    void loadsStoredStateAndRestores();
    void syncWhileBusyAnswersBusy();
    void pullAnnouncesTheReplacedLibrary();
    void signInOutcomes();
    void signOutKeepsHistory();
    void autoSyncSwitchAndLaunch();
    void schedulerRunsOnceAfterABurst();
    void schedulerRetriesABusyControllerAtMostThreeTimes();
    void schedulerDoesNothingWhenAutoSyncIsOff();
    void messages();
};

void TestSyncController::loadsStoredStateAndRestores()
{
    Rig rig({});
    const SyncViewState &s = rig.controller->state();
    QVERIFY(s.syncAvailable);
    QVERIFY(s.autoSyncAvailable);
    QVERIFY(s.isSignedIn);
    QVERIFY(s.autoSyncEnabled);
    QVERIFY(!s.isBusy);
    QVERIFY(!s.lastSyncedAt);
    // Restoring the stored session takes exactly one token refresh.
    QCOMPARE(rig.google.refreshCalls, 1);

    // This rig still has a stored session, but without a client id it does not count as signed in,
    // and both actions answer notSupported.
    Rig unavailable({.configured = false});
    QVERIFY(!unavailable.controller->state().syncAvailable);
    QVERIFY(!unavailable.controller->state().autoSyncAvailable);
    QVERIFY(!unavailable.controller->state().isSignedIn);
    QCOMPARE(TestAsync::await(unavailable.controller->syncNow()).outcome, SyncOutcome::notSupported);
    QCOMPARE(TestAsync::await(unavailable.controller->signIn()), SignInOutcome::notSupported);
}

void TestSyncController::syncWhileBusyAnswersBusy()
{
    Rig rig({});
    rig.google.listDelayMs = 300;
    // Left pending on purpose: the controller is busy as soon as the call returns, so the next
    // lines can look at it in mid-sync.
    auto first = rig.controller->syncNow();
    QVERIFY(rig.controller->state().isBusy);
    QCOMPARE(rig.controller->state().connectionStatus(), SyncConnectionStatus::syncing);
    // A copy, not a reference, or the comparison after the refused call would compare the state
    // with itself.
    const SyncViewState during = rig.controller->state();
    // The refusal goes to the caller only. It is not recorded as the last outcome and does not end
    // the busy state of the first sync.
    QCOMPARE(TestAsync::await(rig.controller->syncNow()).outcome, SyncOutcome::busy);
    QCOMPARE(rig.controller->state(), during); // untouched
    QCOMPARE(TestAsync::await(std::move(first)).outcome, SyncOutcome::pushed);
    const SyncViewState after = rig.controller->state();
    QVERIFY(!after.isBusy);
    QCOMPARE(after.lastOutcome, std::optional<SyncOutcome>(SyncOutcome::pushed));
    QVERIFY(after.lastSyncedAt);
    // The sync time is the export time stamped on the uploaded file, not the moment the upload
    // ended. Later syncs can thus compare it with the file on Drive.
    QCOMPARE(after.lastSyncedAt->toIsoString(), rig.google.files.first().appProperties.value("exportedAt"));
    QCOMPARE(rig.finds(), 1);
}

void TestSyncController::pullAnnouncesTheReplacedLibrary()
{
    Rig rig({});
    QCOMPARE(TestAsync::await(rig.controller->syncNow()).outcome, SyncOutcome::pushed);
    // Another computer uploads later.
    rig.google.files.first().appProperties["exportedAt"] = systemUtcNow().plusSeconds(60).toIsoString();
    // Attached after the first push, so it counts signals from the later syncs only.
    QSignalSpy replaced(rig.controller.get(), &SyncController::libraryReplaced);
    QCOMPARE(TestAsync::await(rig.controller->syncNow()).outcome, SyncOutcome::pulled);
    QCOMPARE(replaced.size(), 1);
    // The pull took over the newer stamp, so a repeated sync finds nothing to do and must not
    // announce a replaced library again.
    QCOMPARE(TestAsync::await(rig.controller->syncNow()).outcome, SyncOutcome::upToDate);
    QCOMPARE(replaced.size(), 1);
}

void TestSyncController::signInOutcomes()
{
    {
        Rig rig({.storedGrant = false});
        QVERIFY(!rig.controller->state().isSignedIn);
        auto signingIn = rig.controller->signIn();
        QVERIFY(rig.controller->state().isBusy);
        // Busy with a sign-in is not the same as syncing: until the account is connected, the
        // status stays disconnected.
        QCOMPARE(rig.controller->state().connectionStatus(), SyncConnectionStatus::disconnected);
        // A second request while busy is refused at once.
        QCOMPARE(TestAsync::await(rig.controller->signIn()), SignInOutcome::cancelled);
        // The two refusals differ: a sign-in during a sign-in answers cancelled, a sync answers
        // busy.
        QCOMPARE(TestAsync::await(rig.controller->syncNow()).outcome, SyncOutcome::busy);
        QCOMPARE(TestAsync::await(std::move(signingIn)), SignInOutcome::connected);
        QVERIFY(rig.controller->state().isSignedIn);
        QVERIFY(!rig.controller->state().isBusy);
        QVERIFY(rig.google.driveRequests.isEmpty()); // no sync after sign-in
    }
    {
        Rig rig({.storedGrant = false});
        rig.google.consent = FakeGoogleServer::Consent::deny;
        QCOMPARE(TestAsync::await(rig.controller->signIn()), SignInOutcome::failed);
        QVERIFY(!rig.controller->state().isSignedIn);
        QVERIFY(!rig.controller->state().isBusy);
    }
    {
        Rig rig({.storedGrant = false});
        // The browser never follows the sign-in page, so only the time limit, cut to 300 ms here,
        // can end the attempt.
        rig.browser.mode = ScriptedBrowser::Mode::ignore;
        rig.auth->setSignInTimeLimitMs(300);
        QCOMPARE(TestAsync::await(rig.controller->signIn()), SignInOutcome::timedOut);
        QVERIFY(!rig.controller->state().isSignedIn);
        QVERIFY(!rig.controller->state().isBusy);
    }
}

void TestSyncController::signOutKeepsHistory()
{
    Rig rig({});
    QCOMPARE(TestAsync::await(rig.controller->syncNow()).outcome, SyncOutcome::pushed);
    // Kept as a copy, to compare with the state after signing out.
    const auto lastSynced = rig.controller->state().lastSyncedAt;
    TestAsync::await(rig.controller->signOut());
    const SyncViewState s = rig.controller->state();
    QVERIFY(!s.isSignedIn);
    QVERIFY(!s.isBusy);
    QCOMPARE(s.lastSyncedAt, lastSynced);
    QCOMPARE(s.lastOutcome, std::optional<SyncOutcome>(SyncOutcome::pushed));
    QCOMPARE(s.connectionStatus(), SyncConnectionStatus::disconnected);
    // The sync time survives in the settings as well as in memory, so it is still there for a
    // later start.
    QVERIFY(TestAsync::await(rig.settings.get(SettingsKeys::syncLastSyncedAt)));
    // Signing out removes the local session and also revokes the grant at the server, once.
    QVERIFY(!rig.secrets.value);
    QCOMPARE(rig.google.revokeCalls, 1);
    QCOMPARE(TestAsync::await(rig.controller->syncNow()).outcome, SyncOutcome::notSignedIn);
}

void TestSyncController::autoSyncSwitchAndLaunch()
{
    {
        Rig rig({.autoSync = false});
        QVERIFY(!rig.controller->state().autoSyncEnabled);
        TestAsync::await(rig.controller->autoSyncOnLaunch());
        // An empty optional means that no sync was attempted, which is different from a result
        // that reports a failure or busy.
        QCOMPARE(TestAsync::await(rig.controller->syncAfterLocalChange()), std::optional<SyncResult>());
        QVERIFY(rig.google.driveRequests.isEmpty());

        // Turning it on stores it and does not sync by itself.
        TestAsync::await(rig.controller->setAutoSync(true));
        QVERIFY(rig.controller->state().autoSyncEnabled);
        QCOMPARE(TestAsync::await(rig.settings.get(SettingsKeys::syncAutoEnabled)), std::optional<QString>("true"));
        // A sync wrongly started by the switch gets 100 ms to send a request before the absence of
        // requests is checked.
        QTest::qWait(100);
        QVERIFY(rig.google.driveRequests.isEmpty());
        QCOMPARE(TestAsync::await(rig.controller->syncAfterLocalChange()), std::optional<SyncResult>(SyncResult{SyncOutcome::pushed}));

        TestAsync::await(rig.controller->setAutoSync(false));
        QCOMPARE(TestAsync::await(rig.settings.get(SettingsKeys::syncAutoEnabled)), std::optional<QString>("false"));
    }
    {
        // At launch: restores (sharing the load's restore) and syncs.
        Rig rig({});
        TestAsync::await(rig.controller->autoSyncOnLaunch());
        QCOMPARE(rig.controller->state().lastOutcome, std::optional<SyncOutcome>(SyncOutcome::pushed));
        // One refresh in all: the launch reuses the restore done by the load instead of asking for
        // a second token.
        QCOMPARE(rig.google.refreshCalls, 1);
    }
    {
        Rig rig({.storedGrant = false});
        TestAsync::await(rig.controller->autoSyncOnLaunch());
        QVERIFY(rig.google.driveRequests.isEmpty());
        // Without a stored session the launch stays silent: nothing is sent and not even
        // notSignedIn is recorded as an outcome.
        QCOMPARE(rig.controller->state().lastOutcome, std::optional<SyncOutcome>());
    }
}

void TestSyncController::schedulerRunsOnceAfterABurst()
{
    Rig rig({});
    auto runner = [&rig] { return rig.controller->syncAfterLocalChange(); };
    SyncScheduler scheduler(runner); // the real 3-second delay
    QSignalSpy runs(&scheduler, &SyncScheduler::runFinished);
    QElapsedTimer clock;
    for (int i = 0; i < 5; ++i) {
        scheduler.scheduleAfterLocalChange();
        // Restarted at each addition, so that it measures from the last one. They come at about 0,
        // 400, 800, 1200 and 1600 ms, and the run is due near 4600 ms, three seconds after the
        // last.
        clock.start();
        if (i < 4)
            QTest::qWait(400); // five additions within two seconds
    }
    QVERIFY(runs.wait(6000));
    const qint64 afterLast = clock.elapsed();
    // A delay counted from the first addition would end only about 1400 ms after the last and miss
    // the lower bound. The bounds leave 50 ms for an early timer and about 1.5 seconds for the
    // sync itself.
    QVERIFY2(afterLast >= 2950 && afterLast < 4500, qPrintable(QString::number(afterLast)));
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs.first().first().value<std::optional<SyncOutcome>>(), std::optional<SyncOutcome>(SyncOutcome::pushed));
    // Longer than the scheduler's delay, so a second run left over from the burst would show up.
    QTest::qWait(3500);
    QCOMPARE(runs.size(), 1);
    QCOMPARE(rig.finds(), 1);
}

void TestSyncController::schedulerRetriesABusyControllerAtMostThreeTimes()
{
    Rig rig({});
    auto runner = [&rig] { return rig.controller->syncAfterLocalChange(); };
    // A delay of 100 ms in place of the default keeps the retries short.
    SyncScheduler scheduler(runner, 100);
    QSignalSpy runs(&scheduler, &SyncScheduler::runFinished);
    // All attempts have to fall within these 1500 ms; one made later would find the controller
    // free and report something other than busy.
    rig.google.listDelayMs = 1500; // the manual sync holds the controller busy
    auto manual = rig.controller->syncNow();
    scheduler.scheduleAfterLocalChange();
    QCOMPARE(TestAsync::await(std::move(manual)).outcome, SyncOutcome::pushed);
    // The controller is free now, so a fifth attempt would go through. Waiting several delays
    // shows that the scheduler has given up.
    QTest::qWait(500);
    QCOMPARE(runs.size(), 4); // the first attempt and three retries
    for (const auto &run : runs)
        QCOMPARE(run.first().value<std::optional<SyncOutcome>>(), std::optional<SyncOutcome>(SyncOutcome::busy));
    // Just the manual sync reached the server; the four busy attempts were turned away before any
    // request.
    QCOMPARE(rig.finds(), 1);

    // The next addition syncs again and resets the count.
    rig.google.listDelayMs = 0;
    scheduler.scheduleAfterLocalChange();
    QVERIFY(runs.wait(2000));
    // Nothing has changed since the manual push, so this run ends as upToDate.
    QCOMPARE(runs.last().first().value<std::optional<SyncOutcome>>(), std::optional<SyncOutcome>(SyncOutcome::upToDate));
    QCOMPARE(scheduler.busyRetries(), 0);

    // Disposed: additions are ignored and a started timer never fires.
    scheduler.scheduleAfterLocalChange();
    scheduler.dispose();
    scheduler.scheduleAfterLocalChange();
    QTest::qWait(400);
    // Four busy runs and one successful run. Neither the addition before dispose() nor the one
    // after it adds a sixth.
    QCOMPARE(runs.size(), 5);
}

void TestSyncController::schedulerDoesNothingWhenAutoSyncIsOff()
{
    Rig rig({.autoSync = false});
    auto runner = [&rig] { return rig.controller->syncAfterLocalChange(); };
    SyncScheduler scheduler(runner, 100);
    QSignalSpy runs(&scheduler, &SyncScheduler::runFinished);
    scheduler.scheduleAfterLocalChange();
    scheduler.scheduleAfterLocalChange();
    QVERIFY(runs.wait(2000));
    QTest::qWait(400);
    // Both additions end in one run. Its empty outcome is not busy, so no retry follows during the
    // 400 ms wait.
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs.first().first().value<std::optional<SyncOutcome>>(), std::optional<SyncOutcome>());
    QVERIFY(rig.google.driveRequests.isEmpty());
}

void TestSyncController::messages()
{
    QCOMPARE(syncOutcomeMessage(SyncOutcome::localChanged),
             QStringLiteral("Sync stopped — your recent changes were kept. Sync again to continue."));
    QCOMPARE(syncOutcomeTone(SyncOutcome::localChanged), SyncMessageTone::warning);
    QCOMPARE(syncOutcomeTone(SyncOutcome::failed), SyncMessageTone::neutral);
    QCOMPARE(syncOutcomeTone(SyncOutcome::upToDate), SyncMessageTone::success);
    // A successful sign-in has no message at all, shown by an empty optional instead of an empty
    // text.
    QCOMPARE(signInMessage(SignInOutcome::connected), std::optional<QString>());
    QCOMPARE(signInMessage(SignInOutcome::cancelled), std::optional<QString>("Google Drive wasn't connected."));

    // Medium date, a blank, the time of day; in local time (TZ=UTC here).
    const Instant when = Instant::fromUtc(2025, 3, 7, 14, 5);
    const QString en = formatSyncTime(when, QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY2(en.startsWith(QStringLiteral("Mar 7, 2025 ")), qPrintable(en));
    // 14:05 becomes 2:05 on the American twelve-hour clock. Checked in parts, because the kind of
    // space before PM varies with the locale data.
    QVERIFY2(en.contains(QStringLiteral("2:05")), qPrintable(en));
    const QString ar = formatSyncTime(when, QLocale(QLocale::Arabic, QLocale::Egypt));
    // Arabic: the locale's own order, in the ASCII digits the counts use.
    QVERIFY2(ar.contains(QStringLiteral("2025")), qPrintable(ar));
    // Rejects both sets of Arabic digits and also Latin letters, so a month name or PM left in
    // English would fail as well.
    QVERIFY2(!ar.contains(QRegularExpression(QStringLiteral("[\\x{0660}-\\x{0669}\\x{06F0}-\\x{06F9}A-Za-z]"))),
             qPrintable(ar));
}

QTEST_GUILESS_MAIN(TestSyncController)
#include "tst_sync_controller.moc"
