// App lock: timeout codes, the lock policy, the controller's load and
// visibility rules, and owner verification through real PAM. PAM runs under
// pam_wrapper with pam_matrix, which must be preloaded before the process
// starts, so those cases run this same executable again as a helper process
// (QUILLBOX_PAM_HELPER set) with the wrapper's environment, and read its
// report from standard output.
#include "app/app_services.h"
#include "build_config.h"
#include "core/utils/clock.h"
#include "features/app_lock/application/app_lock_controller.h"
#include "features/app_lock/application/app_visibility_listener.h"
#include "features/app_lock/data/device_authenticator.h"
#include "features/app_lock/domain/app_lock_texts.h"
#include "features/app_lock/domain/lock_policy.h"
#include "features/settings/data/settings_repository.h"
#include "support/async_test.h"
#include "support/fake_authenticator.h"
#include "support/pam_test_config.h"
#include "support/temp_library.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

using TestAsync::await;

namespace {

const Instant t0 = Instant::fromUtc(2025, 4, 1, 10, 0, 0);
// The clock installed below reads this variable on each call, so a case moves time by assigning to
// it. It is per process: a helper starts again at t0, whatever the parent has done to its own
// copy.
Instant fakeNow = t0;

// Answers the password prompts of one helper run from a script: each entry
// is typed in turn; "!cancel" cancels. Records what the prompt was shown.
class ScriptedPrompt : public PasswordPrompt {
public:
    explicit ScriptedPrompt(QStringList answers) : m_answers(std::move(answers)) {}
    // One entry for each prompt shown, cancelled ones included, so the size of this list is the
    // prompt count the helper reports.
    QStringList reasons;
    QStringList messages;

    // Takes the next scripted answer. The reason and message are recorded before the script is
    // looked at, so a prompt that ends in a cancel still counts.
    QCoro::Task<std::optional<SecretBytes>> askPassword(QString reason, QString message, bool) override
    {
        reasons << reason;
        messages << message;
        // A script that has run out cancels as well: one prompt more than planned ends at once
        // instead of waiting for input, and shows up in the prompt count.
        if (m_answers.isEmpty())
            co_return std::nullopt;
        QString typed = m_answers.takeFirst();
        if (typed == QStringLiteral("!cancel"))
            co_return std::nullopt;
        // An empty password needs its own word, because the answer list is split with empty parts
        // skipped and so could never hold an empty entry.
        if (typed == QStringLiteral("!empty"))
            typed.clear();
        co_return SecretBytes::takeFrom(typed);
    }

private:
    QStringList m_answers;
};

// Turns the outcome into the word the parent process compares, so these strings and the expected
// values in the data tables must change together.
const char *outcomeName(AuthOutcome o)
{
    switch (o) {
    case AuthOutcome::success:
        return "success";
    case AuthOutcome::failed:
        return "failed";
    case AuthOutcome::unavailable:
        return "unavailable";
    }
    return "?";
}

// Writes one "key=value" line for TstAppLock::runHelper to split at the first '='. A value may
// contain '=' itself but no line break, and a key reported twice keeps only its last value in the
// parent's map.
void report(const QString &key, const QString &value)
{
    std::printf("%s=%s\n", qPrintable(key), qPrintable(value));
    // Standard output is a pipe here and would be buffered; flushing each line keeps what was
    // reported so far if the process crashes later.
    std::fflush(stdout);
}

QString yesNo(bool v)
{
    return v ? QStringLiteral("1") : QStringLiteral("0");
}

// The helper process: runs one scenario with the real DeviceAuthenticator.
int runHelper(const QString &scenario)
{
    // The helper never goes through Qt Test, so TstAppLock::init does not run in it and the fake
    // clock has to be installed here.
    setClockForTesting([] { return fakeNow; });
    // "wrong,secret,!cancel,secret" becomes four answers, used in that order. A comma cannot be
    // part of a typed password.
    ScriptedPrompt prompt(qEnvironmentVariable("QUILLBOX_PAM_TEST_ANSWERS").split(u',', Qt::SkipEmptyParts));
    // "built" keeps the application's own configuration, whatever the
    // environment says; every other scenario verifies with the test's service.
    DeviceAuthenticator authenticator(scenario == QStringLiteral("built") ? PamServiceConfig::fromBuild()
                                                                           : pamServiceConfigFromTestEnvironment());
    // The authenticator is handed the address of the prompt, which is declared before it and
    // therefore destroyed after it. Keep that order.
    authenticator.setPasswordPrompt(&prompt);
    report("available", yesNo(authenticator.isAvailable()));

    if (scenario == QStringLiteral("startup")) {
        // The stored flag says "off", but the settings cannot be read at all.
        TempLibrary lib;
        {
            // The flag is written while the table still has its name; the rename follows once the
            // queue is drained and this repository is gone.
            SettingsRepositorySqlite settings(*lib.db);
            await(settings.set("app_lock_enabled", "false"));
            lib.db->drain();
        }
        lib.rawExec("ALTER TABLE settings_entries RENAME TO settings_elsewhere");
        const QString file = lib.path();
        // The services open the same file through a database of their own. They are declared after
        // the temporary library, so they are destroyed while it still exists.
        AppServices services(std::make_unique<AppDatabase>([file] { return file; }), ThemeMode::System,
                             AppLanguage::None);
        // The services bring their own authenticator, separate from the one above, so it needs the
        // test's service and the scripted prompt too. Both must be in place before the first
        // unlock.
        services.authenticator().setServiceConfig(pamServiceConfigFromTestEnvironment());
        services.authenticator().setPasswordPrompt(&prompt);
        services.startupTask().setMinimumDurationMs(0);
        services.startupTask().start();
        // A task still running when the wait gives up is reported as started=0, and the scenario
        // carries on, so the parent sees which step went wrong.
        const bool started = TestAsync::waitUntil([&] { return !services.startupTask().running(); });
        report("started", yesNo(started));
        report("lockedAtStart", yesNo(services.lockStatus().locked()));
        report("enabled", yesNo(services.appLock().isEnabled()));
        report("locationAtStart", services.router().location());
        // Stops as soon as the lock opens, after two attempts at the latest. With "nope,secret"
        // the first pass reports failed and locked1=1, the second success and locked2=0. Had the
        // lock been open from the start, no outcome lines would be written and the parent would
        // compare against empty strings.
        for (int attempt = 1; services.appLock().isLocked() && attempt <= 2; ++attempt) {
            const AuthOutcome outcome = await(services.appLock().unlock(AppLockTexts::unlockReason()));
            report(QStringLiteral("outcome%1").arg(attempt), outcomeName(outcome));
            report(QStringLiteral("locked%1").arg(attempt), yesNo(services.lockStatus().locked()));
        }
        report("location", services.router().location());
    } else if (scenario == QStringLiteral("authenticate") || scenario == QStringLiteral("built")) {
        // Both scenarios make the same call; they differ only in the configuration chosen when the
        // authenticator was constructed.
        report("outcome", outcomeName(await(authenticator.authenticate(AppLockTexts::unlockReason()))));
    } else {
        // The remaining scenarios drive a controller directly on a fresh library. A scenario name
        // that matches neither branch below reports only the common keys.
        TempLibrary lib;
        SettingsRepositorySqlite settings(*lib.db);
        AppLockController controller(settings, authenticator);
        if (scenario == QStringLiteral("unlock")) {
            // Both settings have to be stored before load(), which is what brings them into the
            // controller.
            await(settings.set("app_lock_enabled", "true"));
            await(settings.set("app_lock_timeout", "5m"));
            await(controller.load());
            report("lockedAtStart", yesNo(controller.isLocked()));
            report("outcome", outcomeName(await(controller.unlock(AppLockTexts::unlockReason()))));
            report("locked", yesNo(controller.isLocked()));
            report("enabled", yesNo(controller.isEnabled()));
            report("notice", yesNo(controller.hasNotice()));
            // Read with plain SQL, past the repository and the controller, so it shows what
            // reached the database and not what is held in memory.
            report("stored", lib.rawScalar("SELECT value FROM settings_entries WHERE key = 'app_lock_enabled'"));
            // Called whether or not there was a notice, so the parent can expect noticeAfterAck=0
            // in every row. The notice itself has to be reported before this line.
            controller.acknowledgeNotice();
            report("noticeAfterAck", yesNo(controller.hasNotice()));
            // Only a verified unlock gets here: a failed one is still locked, and a missing
            // service has switched the lock off. The two keys below are therefore absent in those
            // cases, and the parent checks them only on success.
            if (!controller.isLocked() && controller.isEnabled()) {
                // Re-locking after being hidden, at the 5-minute boundary.
                controller.appBackgrounded();
                fakeNow = fakeNow.plusSeconds(299);
                controller.appForegrounded();
                report("lockedAfter299", yesNo(controller.isLocked()));
                controller.appBackgrounded();
                // The second absence is measured from its own start, not added to the first: it
                // runs from t0+299 s to t0+599 s, which is exactly 300 s and locks.
                fakeNow = fakeNow.plusSeconds(300);
                controller.appForegrounded();
                report("lockedAfter300", yesNo(controller.isLocked()));
            }
        } else if (scenario == QStringLiteral("toggle")) {
            // Nothing is stored yet, so the controller starts with the lock off and the first
            // request below is a real change.
            await(controller.load());
            QStringList outcomes;
            QStringList states;
            // Each value is requested twice because the first try is refused by the script. Every
            // request thus differs from the current state and asks for a password: off, wrong
            // answer, off; right answer, on; cancelled, on; right answer, off.
            for (bool on : {true, true, false, false}) {
                const QString reason = on ? AppLockTexts::turnOnReason() : AppLockTexts::turnOffReason();
                outcomes << outcomeName(await(controller.setEnabled(on, reason)));
                // The flag and the stored text are joined without a separator, as in "1true".
                // After the first refused request there is no row to read, so that entry is just
                // "0".
                states << yesNo(controller.isEnabled())
                              + lib.rawScalar("SELECT value FROM settings_entries WHERE key = 'app_lock_enabled'");
            }
            report("outcomes", outcomes.join(u' '));
            report("states", states.join(u' '));
            report("locked", yesNo(controller.isLocked()));
        }
    }
    // Written for every scenario. In the start-up scenario the count comes from the services'
    // authenticator, which shares this prompt.
    report("prompts", QString::number(prompt.reasons.size()));
    report("reasons", prompt.reasons.join(u'|'));
    return 0;
}

// Returns the first path that exists, in the order given, or an empty string if none does; the
// caller reads an empty result as not installed.
QString firstExisting(const QStringList &paths)
{
    for (const QString &p : paths) {
        if (QFileInfo::exists(p))
            return p;
    }
    return QString();
}

// The system's module that refuses everything: the account check of an
// expired or locked account answers the same way.
QString pamDenyModule()
{
    return firstExisting({"/usr/lib/x86_64-linux-gnu/security/pam_deny.so", "/lib/x86_64-linux-gnu/security/pam_deny.so",
                          "/usr/lib/security/pam_deny.so", "/lib/security/pam_deny.so"});
}

} // namespace

class TstAppLock : public QObject {
    Q_OBJECT

private slots:
    // Setting the time back matters as much as installing the clock: several cases move fakeNow
    // forward, and the next ones expect to begin at t0.
    void init() { fakeNow = t0; setClockForTesting([] { return fakeNow; }); }
    void cleanup() { setClockForTesting({}); }

    void timeoutCodes_data();
    void timeoutCodes();
    void shouldLockRule_data();
    void shouldLockRule();
    void controllerLoads_data();
    void controllerLoads();
    void lockOffNeverLocksAndTimeoutIsStored();
    void visibilityNoticesArePassedOnOnce();
    void locksOnceAwayForTheTimeout_data();
    void locksOnceAwayForTheTimeout();
    void secondStartDecidesBeforeTheWindowShows();
    void serviceLookup();

    void pamAuthenticate_data();
    void pamAuthenticate();
    void pamUnlock_data();
    void pamUnlock();
    void pamToggleNeedsVerificationBothWays();
    void pamStartupWithUnreadableSettingsStartsLocked();
    void pamServiceComesFromTheBuildNotTheEnvironment();

private:
    // `stack` is what the test service's modules are: "matrix" checks the
    // password file, "nopassdb" is pam_matrix without one (it answers that
    // authentication information is unavailable), "nomodule" names a module
    // that cannot be loaded.
    QMap<QString, QString> runHelper(const QString &scenario, const QString &service, const QString &answers,
                                     const QString &stack = QStringLiteral("matrix"),
                                     const QString &passdbUser = QString());
};

void TstAppLock::timeoutCodes_data()
{
    QTest::addColumn<std::optional<QString>>("code");
    QTest::addColumn<int>("timeout");
    QTest::newRow("immediately") << std::optional<QString>("immediately") << int(LockTimeout::immediately);
    QTest::newRow("1m") << std::optional<QString>("1m") << int(LockTimeout::oneMinute);
    QTest::newRow("5m") << std::optional<QString>("5m") << int(LockTimeout::fiveMinutes);
    QTest::newRow("15m") << std::optional<QString>("15m") << int(LockTimeout::fifteenMinutes);
    QTest::newRow("unknown 10m") << std::optional<QString>("10m") << int(LockTimeout::immediately);
    QTest::newRow("case matters") << std::optional<QString>("5M") << int(LockTimeout::immediately);
    QTest::newRow("nothing") << std::optional<QString>() << int(LockTimeout::immediately);
}

void TstAppLock::timeoutCodes()
{
    QFETCH(std::optional<QString>, code);
    QFETCH(int, timeout);
    const LockTimeout t = LockTimeouts::fromCode(code);
    QCOMPARE(int(t), timeout);
    // The round trip starts from the parsed value, not from the input: "10m" has already become
    // immediately, whose code is "immediately", so comparing with the input would fail for the
    // fallback rows.
    QCOMPARE(LockTimeouts::fromCode(LockTimeouts::code(t)), t);
}

// Each row gives the time from t0 to the moment of return. The limit itself counts as reached, and
// a negative time means the clock was set back.
void TstAppLock::shouldLockRule_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("hasHidden");
    QTest::addColumn<qint64>("hiddenMicros");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<bool>("locks");
    // Microseconds in a second. The 64-bit type is needed for the products below: 86400 * s is
    // 86,400,000,000, far beyond a 32-bit int.
    const qint64 s = 1000000;
    QTest::newRow("5 min: 299 s stays open") << true << true << 299 * s << int(LockTimeout::fiveMinutes) << false;
    QTest::newRow("5 min: 300 s locks") << true << true << 300 * s << int(LockTimeout::fiveMinutes) << true;
    // 299,999,999 microseconds must stay open while 300,000,000 lock, so a rule that rounded up to
    // whole seconds would fail here.
    QTest::newRow("5 min: 300 s minus 1 us") << true << true << 300 * s - 1 << int(LockTimeout::fiveMinutes) << false;
    QTest::newRow("immediately: no time at all") << true << true << qint64(0) << int(LockTimeout::immediately) << true;
    // Even with a zero timeout a negative absence does not lock, since -1 s is less than 0 s.
    QTest::newRow("clock went back") << true << true << -s << int(LockTimeout::immediately) << false;
    QTest::newRow("clock went back a lot") << true << true << -3600 * s << int(LockTimeout::fifteenMinutes) << false;
    QTest::newRow("lock off") << false << true << 86400 * s << int(LockTimeout::immediately) << false;
    // With a known start, zero time hidden would stay open under a 15-minute timeout. An unknown
    // start locks regardless of the timeout.
    QTest::newRow("hidden since unknown") << true << false << qint64(0) << int(LockTimeout::fifteenMinutes) << true;
}

void TstAppLock::shouldLockRule()
{
    QFETCH(bool, enabled);
    QFETCH(bool, hasHidden);
    QFETCH(qint64, hiddenMicros);
    QFETCH(int, timeout);
    QFETCH(bool, locks);
    const std::optional<Instant> hiddenSince = hasHidden ? std::optional<Instant>(t0) : std::nullopt;
    QCOMPARE(shouldLock(enabled, hiddenSince, t0.plusMicros(hiddenMicros), LockTimeout(timeout)), locks);
}

// An empty optional means the setting is never written. The "on" column serves twice, since a lock
// that is enabled must also be locked right after loading.
void TstAppLock::controllerLoads_data()
{
    QTest::addColumn<std::optional<QString>>("enabled");
    QTest::addColumn<std::optional<QString>>("timeout");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("expectedTimeout");
    QTest::newRow("on, no timeout: starts locked, immediately")
        << std::optional<QString>("true") << std::optional<QString>() << true << int(LockTimeout::immediately);
    QTest::newRow("on, 10m reads as immediately")
        << std::optional<QString>("true") << std::optional<QString>("10m") << true << int(LockTimeout::immediately);
    QTest::newRow("off with 15m") << std::optional<QString>("false") << std::optional<QString>("15m") << false
                                  << int(LockTimeout::fifteenMinutes);
    QTest::newRow("nothing stored") << std::optional<QString>() << std::optional<QString>() << false
                                    << int(LockTimeout::immediately);
    // Only the exact text "true" switches the lock on. The timeout is read independently of that,
    // so "1m" still counts although the lock is off.
    QTest::newRow("True is not true") << std::optional<QString>("True") << std::optional<QString>("1m") << false
                                      << int(LockTimeout::oneMinute);
    // The stored flag is "false", but cannot be read: the lock fails closed.
    QTest::newRow("unreadable settings") << std::optional<QString>("false") << std::optional<QString>("15m") << true
                                         << int(LockTimeout::immediately);
}

void TstAppLock::controllerLoads()
{
    QFETCH(std::optional<QString>, enabled);
    QFETCH(std::optional<QString>, timeout);
    QFETCH(bool, on);
    QFETCH(int, expectedTimeout);
    TempLibrary lib;
    SettingsRepositorySqlite settings(*lib.db);
    if (enabled)
        await(settings.set("app_lock_enabled", *enabled));
    if (timeout)
        await(settings.set("app_lock_timeout", *timeout));
    // Chosen by the row's name, so renaming the row in the data table would silently leave its
    // settings readable.
    if (QByteArray(QTest::currentDataTag()) == "unreadable settings") {
        lib.db->drain();
        lib.rawExec("ALTER TABLE settings_entries RENAME TO settings_elsewhere");
        // Confirms that the read throws. Without this the row could be testing an absent value,
        // which loads as off, instead of a failed read, which loads as on.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, await(settings.get("app_lock_enabled")));
    }
    // With no service names and no directories there is nothing to look up, so the result does not
    // depend on the machine's PAM set-up. The rows that are on still expect a locked state: a
    // missing service switches the lock off during unlock, not during load.
    DeviceAuthenticator authenticator(PamServiceConfig{{}, {}});
    AppLockController controller(settings, authenticator);
    QVERIFY(!controller.isLocked()); // not loaded: the flag reads false
    await(controller.load());
    QCOMPARE(controller.isEnabled(), on);
    QCOMPARE(controller.isLocked(), on);
    QCOMPARE(int(controller.state()->timeout), expectedTimeout);
    QVERIFY(!controller.hasNotice());
}

void TstAppLock::lockOffNeverLocksAndTimeoutIsStored()
{
    TempLibrary lib;
    SettingsRepositorySqlite settings(*lib.db);
    // This authenticator has no service to verify with, which gives the two success results below
    // their meaning: had it been asked, the outcome would have been unavailable.
    DeviceAuthenticator authenticator(PamServiceConfig{{}, {}});
    AppLockController controller(settings, authenticator);
    await(controller.load());
    controller.appBackgrounded();
    fakeNow = fakeNow.plusDays(3);
    controller.appForegrounded();
    QVERIFY(!controller.isLocked());
    // Nothing is asked when the requested value is the current one.
    QCOMPARE(await(controller.setEnabled(false, AppLockTexts::turnOffReason())), AuthOutcome::success);
    // Unlocking an unlocked application asks nothing either.
    QCOMPARE(await(controller.unlock(AppLockTexts::unlockReason())), AuthOutcome::success);

    // The timeout can be changed while the lock is off, and needs no verification.
    await(controller.setTimeout(LockTimeout::fifteenMinutes));
    QCOMPARE(lib.rawScalar("SELECT value FROM settings_entries WHERE key = 'app_lock_timeout'"), QString("15m"));
    QCOMPARE(LockTimeouts::label(controller.state()->timeout), QString("15 minutes"));
    QVERIFY(!controller.isEnabled());

    // A setting that cannot be stored leaves the state as it was.
    lib.rawExec("CREATE TRIGGER refuse BEFORE UPDATE ON settings_entries BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The trigger fires on updates only. It works here because the earlier setTimeout has already
    // created the row, so this call has to update it.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, await(controller.setTimeout(LockTimeout::oneMinute)));
    // The state must follow the database: had the controller changed it before storing, it would
    // now say one minute while the row says "15m".
    QCOMPARE(controller.state()->timeout, LockTimeout::fifteenMinutes);
}

void TstAppLock::visibilityNoticesArePassedOnOnce()
{
    TempLibrary lib;
    SettingsRepositorySqlite settings(*lib.db);
    DeviceAuthenticator authenticator(PamServiceConfig{{}, {}});
    AppLockController controller(settings, authenticator);
    await(controller.load());
    AppVisibilityListener listener(controller);
    // Becoming active without having been hidden records nothing.
    listener.applicationStateChanged(Qt::ApplicationActive);
    QCOMPARE(controller.hiddenSince(), std::nullopt);
    listener.windowVisibilityChanged(QWindow::Minimized);
    QCOMPARE(controller.hiddenSince(), std::optional<Instant>(t0));
    // Further notices of being away keep the first instant.
    fakeNow = fakeNow.plusSeconds(10);
    listener.applicationStateChanged(Qt::ApplicationHidden);
    listener.sessionAwayChanged(true);
    QCOMPARE(controller.hiddenSince(), std::optional<Instant>(t0));
    // Restored, but the desktop still reports the application hidden and
    // the session locked: still away.
    listener.windowVisibilityChanged(QWindow::Windowed);
    QCOMPARE(controller.hiddenSince(), std::optional<Instant>(t0));
    listener.applicationStateChanged(Qt::ApplicationActive);
    QCOMPARE(controller.hiddenSince(), std::optional<Instant>(t0));
    listener.sessionAwayChanged(false);
    QCOMPARE(controller.hiddenSince(), std::nullopt);
    QVERIFY(!listener.isAway());
    // Another program taking the focus while the window stays on screen is
    // not going away.
    listener.applicationStateChanged(Qt::ApplicationInactive);
    QCOMPARE(controller.hiddenSince(), std::nullopt);
    QVERIFY(!listener.isAway());
    // The session locking or going idle is, whatever has the focus.
    listener.sessionAwayChanged(true);
    QCOMPARE(controller.hiddenSince(), std::optional<Instant>(fakeNow));
    listener.sessionAwayChanged(false);
    listener.applicationStateChanged(Qt::ApplicationActive);
    QCOMPARE(controller.hiddenSince(), std::nullopt);
    listener.applicationStateChanged(Qt::ApplicationSuspended);
    QCOMPARE(controller.hiddenSince(), std::optional<Instant>(fakeNow));
    // A second start brings the window back at once, whatever the desktop
    // reports later.
    listener.windowComingBack();
    QCOMPARE(controller.hiddenSince(), std::nullopt);
    listener.applicationStateChanged(Qt::ApplicationActive);
    QCOMPARE(controller.hiddenSince(), std::nullopt);
    listener.windowVisibilityChanged(QWindow::Hidden);
    QCOMPARE(controller.hiddenSince(), std::optional<Instant>(fakeNow));
    listener.windowVisibilityChanged(QWindow::Maximized);
    QCOMPARE(controller.hiddenSince(), std::nullopt);
    QVERIFY(!controller.isLocked()); // the lock is off
}

void TstAppLock::locksOnceAwayForTheTimeout_data()
{
    QTest::addColumn<QString>("timeout");
    QTest::addColumn<QString>("away");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<bool>("lockedWhileAway");
    QTest::addColumn<bool>("lockedBack");
    QTest::newRow("immediately, minimised") << "immediately" << "minimise" << 0 << true << true;
    QTest::newRow("immediately, session locked") << "immediately" << "session" << 0 << true << true;
    QTest::newRow("immediately, another window has the focus") << "immediately" << "focus" << 600 << false << false;
    QTest::newRow("5 minutes, minimised 299 s") << "5m" << "minimise" << 299 << false << false;
    QTest::newRow("5 minutes, minimised 300 s") << "5m" << "minimise" << 300 << true << true;
    QTest::newRow("5 minutes, session idle 300 s") << "5m" << "session" << 300 << true << true;
    QTest::newRow("15 minutes, session locked 10 min") << "15m" << "session" << 600 << false << false;
    QTest::newRow("1 minute, clock set back while away") << "1m" << "minimise" << -3600 << false << false;
}

// The lock engages while the window is still away as soon as the chosen
// time has passed, so it comes back locked; coming back earlier leaves it
// open.
void TstAppLock::locksOnceAwayForTheTimeout()
{
    QFETCH(QString, timeout);
    QFETCH(QString, away);
    QFETCH(int, seconds);
    QFETCH(bool, lockedWhileAway);
    QFETCH(bool, lockedBack);
    TempLibrary lib;
    SettingsRepositorySqlite settings(*lib.db);
    await(settings.set("app_lock_enabled", "true"));
    await(settings.set("app_lock_timeout", timeout));
    FakeAuthenticator device;
    AppLockController controller(settings, device);
    await(controller.load());
    QCOMPARE(await(controller.unlock(AppLockTexts::unlockReason())), AuthOutcome::success);
    AppVisibilityListener listener(controller);

    if (away == "minimise")
        listener.windowVisibilityChanged(QWindow::Minimized);
    else if (away == "session")
        listener.sessionAwayChanged(true);
    else
        listener.applicationStateChanged(Qt::ApplicationInactive);
    // "Immediately" locks as the window goes, before any time passes.
    QCOMPARE(controller.isLocked(), lockedWhileAway && timeout == "immediately");
    fakeNow = fakeNow.plusSeconds(seconds);
    // What the listener's timer does when it fires.
    listener.checkTimeAway();
    QCOMPARE(controller.isLocked(), lockedWhileAway);

    if (away == "minimise")
        listener.windowVisibilityChanged(QWindow::Windowed);
    else if (away == "session")
        listener.sessionAwayChanged(false);
    else
        listener.applicationStateChanged(Qt::ApplicationActive);
    QCOMPARE(controller.isLocked(), lockedBack);
    QVERIFY(!listener.isAway());
}

void TstAppLock::secondStartDecidesBeforeTheWindowShows()
{
    TempLibrary lib;
    SettingsRepositorySqlite settings(*lib.db);
    await(settings.set("app_lock_enabled", "true"));
    await(settings.set("app_lock_timeout", "1m"));
    // Grants the unlock without PAM, so this case can run in the test process itself.
    FakeAuthenticator device;
    AppLockController controller(settings, device);
    await(controller.load());
    // Loading with the flag on starts locked, so the lock has to be opened once before the
    // absences below can show whether it closes again.
    QCOMPARE(await(controller.unlock(AppLockTexts::unlockReason())), AuthOutcome::success);
    AppVisibilityListener listener(controller);

    // Minimised for less than the timeout: comes back unlocked.
    listener.windowVisibilityChanged(QWindow::Minimized);
    fakeNow = fakeNow.plusSeconds(59);
    // Both decides and clears: 59 s is under the one-minute limit, so the lock stays open, and the
    // next absence is counted from its own start.
    listener.windowComingBack();
    QVERIFY(!controller.isLocked());
    // Minimised for the timeout: locked before the window is restored, and
    // the restore the desktop reports afterwards changes nothing.
    listener.windowVisibilityChanged(QWindow::Minimized);
    // The second absence runs from t0+59 s to t0+119 s, exactly the 60 s limit, which is enough to
    // lock.
    fakeNow = fakeNow.plusSeconds(60);
    listener.windowComingBack();
    QVERIFY(controller.isLocked());
    listener.windowVisibilityChanged(QWindow::Windowed);
    listener.applicationStateChanged(Qt::ApplicationActive);
    QVERIFY(controller.isLocked());
}

void TstAppLock::serviceLookup()
{
    QTemporaryDir dir;
    QFile file(dir.filePath("quillbox"));
    // Opening for writing creates the file. It stays empty, because the lookup goes by the file's
    // presence and not by its content.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QFile login(dir.filePath("login"));
    QVERIFY(login.open(QIODevice::WriteOnly));
    login.close();
    // The first directory does not exist and must be passed over, not end the search. Both names
    // exist in the second, so the order of the names decides.
    PamServiceConfig config{{"quillbox", "login"}, {dir.path() + "/nowhere", dir.path()}};
    QCOMPARE(config.resolve(), std::optional<QString>("quillbox"));
    QFile::remove(dir.filePath("quillbox"));
    QCOMPARE(config.resolve(), std::optional<QString>("login")); // the standard fallback
    // Names that are not plain file names are never looked up.
    QFile up(dir.filePath("x"));
    // This file makes the first name below point at something real, so it is refused for its form
    // and not because nothing is there.
    QVERIFY(up.open(QIODevice::WriteOnly));
    up.close();
    // For a directory /tmp/abc the first name is "../abc/x", which leads from there back to the
    // existing /tmp/abc/x.
    PamServiceConfig tricky{{"../" + QFileInfo(dir.path()).fileName() + "/x", ".hidden", "a/b"}, {dir.path()}};
    QCOMPARE(tricky.resolve(), std::nullopt);
    QVERIFY(!PamServiceConfig::isValidServiceName(".."));
    // Dots, hyphens, underscores and digits are fine inside a name; it is a leading dot or a slash
    // that rules it out.
    QVERIFY(PamServiceConfig::isValidServiceName("quillbox-test_2.d"));
    QVERIFY(!DeviceAuthenticator(tricky).isAvailable());
    // The "quillbox" file was removed above, so this holds through the "login" fallback alone.
    QVERIFY(DeviceAuthenticator(config).isAvailable());
}

QMap<QString, QString> TstAppLock::runHelper(const QString &scenario, const QString &service, const QString &answers,
                                               const QString &stack, const QString &passdbUser)
{
    QMap<QString, QString> result;
    const QString wrapper = firstExisting({"/usr/lib/x86_64-linux-gnu/libpam_wrapper.so", "/usr/lib/libpam_wrapper.so",
                                           "/usr/lib64/libpam_wrapper.so"});
    const QString matrix = firstExisting({"/usr/lib/x86_64-linux-gnu/pam_wrapper/pam_matrix.so",
                                          "/usr/lib/pam_wrapper/pam_matrix.so", "/usr/lib64/pam_wrapper/pam_matrix.so"});
    if (wrapper.isEmpty() || matrix.isEmpty()) {
        qWarning("pam_wrapper or pam_matrix is not installed");
        return result;
    }
    QTemporaryDir dir;
    const QString passdb = dir.filePath("passdb");
    const QString services = dir.filePath("services");
    QDir().mkpath(services);
    {
        QFile f(passdb);
        if (!f.open(QIODevice::WriteOnly))
            return result;
        const QString user = passdbUser.isEmpty() ? DeviceAuthenticator::currentUserName() : passdbUser;
        f.write(QStringLiteral("%1:secret:quillbox-test\n").arg(user).toUtf8());
    }
    {
        QFile f(services + "/quillbox-test");
        if (!f.open(QIODevice::WriteOnly))
            return result;
        for (const char *type : {"auth", "account", "password", "session"}) {
            QString line;
            if (stack == QStringLiteral("nopassdb"))
                line = QStringLiteral("%1 required %2\n").arg(type, matrix);
            else if (stack == QStringLiteral("nomodule"))
                line = QStringLiteral("%1 required %2\n").arg(type, dir.filePath("pam_gone.so"));
            else if (stack == QStringLiteral("accountdenied") && QLatin1String(type) == QLatin1String("account"))
                line = QStringLiteral("account required %1\n").arg(pamDenyModule());
            else
                line = QStringLiteral("%1 required %2 passdb=%3\n").arg(type, matrix, passdb);
            f.write(line.toUtf8());
        }
    }
    QProcess helper;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUILLBOX_PAM_HELPER", scenario);
    env.insert("QUILLBOX_PAM_SERVICE", service);
    env.insert("QUILLBOX_PAM_TEST_ANSWERS", answers);
    env.insert("LD_PRELOAD", wrapper);
    env.insert("PAM_WRAPPER", "1");
    env.insert("PAM_WRAPPER_SERVICE_DIR", services);
    env.remove("PAM_MATRIX_PASSWD");
    helper.setProcessEnvironment(env);
    helper.start(QCoreApplication::applicationFilePath(), {});
    if (!helper.waitForFinished(60000)) {
        helper.kill();
        helper.waitForFinished();
        qWarning("helper did not finish");
        return result;
    }
    const QString out = QString::fromUtf8(helper.readAllStandardOutput());
    for (const QString &line : out.split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0)
            result.insert(line.left(eq), line.mid(eq + 1));
    }
    if (helper.exitCode() != 0 || result.isEmpty())
        qWarning("helper failed: %s", qPrintable(QString::fromUtf8(helper.readAllStandardError())));
    return result;
}

void TstAppLock::pamAuthenticate_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("stack");
    QTest::addColumn<QString>("passdbUser");
    QTest::addColumn<QString>("available");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("prompts");
    QTest::newRow("right password") << "quillbox-test" << "secret" << "matrix" << "" << "1" << "success" << "1";
    QTest::newRow("wrong password") << "quillbox-test" << "guess" << "matrix" << "" << "1" << "failed" << "1";
    QTest::newRow("empty password") << "quillbox-test" << "!empty" << "matrix" << "" << "1" << "failed" << "1";
    // pam_matrix then reports missing authentication information; a
    // cancelled prompt must still read as failed, never as unavailable.
    QTest::newRow("cancelled prompt") << "quillbox-test" << "!cancel" << "matrix" << "" << "1" << "failed" << "1";
    QTest::newRow("missing service") << "no-such-service" << "secret" << "matrix" << "" << "0" << "unavailable"
                                     << "0";
    QTest::newRow("user not in the password file")
        << "quillbox-test" << "secret" << "matrix" << "someone-else" << "1" << "failed" << "1";
    // The service is installed; its module only cannot answer right now.
    QTest::newRow("authentication information unavailable")
        << "quillbox-test" << "secret" << "nopassdb" << "" << "1" << "failed" << "0";
    QTest::newRow("module cannot be loaded") << "quillbox-test" << "secret" << "nomodule" << "" << "1" << "failed"
                                             << "0";
    // The right password, but account management refuses the account
    // (expired, locked, not allowed now).
    QTest::newRow("account refused after the right password")
        << "quillbox-test" << "secret" << "accountdenied" << "" << "1" << "failed" << "1";
}

void TstAppLock::pamAuthenticate()
{
    QFETCH(QString, service);
    QFETCH(QString, answers);
    QFETCH(QString, stack);
    QFETCH(QString, passdbUser);
    QFETCH(QString, available);
    QFETCH(QString, outcome);
    QFETCH(QString, prompts);
    const auto r = runHelper("authenticate", service, answers, stack, passdbUser);
    QCOMPARE(r.value("available"), available);
    QCOMPARE(r.value("outcome"), outcome);
    QCOMPARE(r.value("prompts"), prompts);
    // Without a prompt the list of reasons is empty, so there is nothing to compare. With one
    // prompt it is the bare text, without the '|' separator.
    if (prompts != "0")
        QCOMPARE(r.value("reasons"), QString("Unlock Quillbox"));
}

void TstAppLock::pamUnlock_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("stack");
    QTest::addColumn<QString>("passdbUser");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("locked");
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("stored");
    QTest::newRow("verified") << "quillbox-test" << "secret" << "matrix" << "" << "success" << "0" << "1" << "0"
                              << "true";
    QTest::newRow("wrong password stays locked")
        << "quillbox-test" << "nope" << "matrix" << "" << "failed" << "1" << "1" << "0" << "true";
    QTest::newRow("cancelled prompt stays locked")
        << "quillbox-test" << "!cancel" << "matrix" << "" << "failed" << "1" << "1" << "0" << "true";
    // Passing trouble of an installed service never turns the lock off.
    QTest::newRow("authentication information unavailable stays locked")
        << "quillbox-test" << "secret" << "nopassdb" << "" << "failed" << "1" << "1" << "0" << "true";
    QTest::newRow("module cannot be loaded stays locked")
        << "quillbox-test" << "secret" << "nomodule" << "" << "failed" << "1" << "1" << "0" << "true";
    QTest::newRow("unknown user stays locked")
        << "quillbox-test" << "secret" << "matrix" << "someone-else" << "failed" << "1" << "1" << "0" << "true";
    // No way to verify on this system: still locked, still on, nothing stored.
    QTest::newRow("missing service stays locked")
        << "no-such-service" << "secret" << "matrix" << "" << "unavailable" << "1" << "1" << "0" << "true";
    QTest::newRow("account refused stays locked")
        << "quillbox-test" << "secret" << "accountdenied" << "" << "failed" << "1" << "1" << "0" << "true";
}

void TstAppLock::pamUnlock()
{
    QFETCH(QString, service);
    QFETCH(QString, answers);
    QFETCH(QString, stack);
    QFETCH(QString, passdbUser);
    QFETCH(QString, outcome);
    QFETCH(QString, locked);
    QFETCH(QString, enabled);
    QFETCH(QString, notice);
    QFETCH(QString, stored);
    const auto r = runHelper("unlock", service, answers, stack, passdbUser);
    // Checked first and for every row: without a locked start, a locked=0 further down would prove
    // nothing.
    QCOMPARE(r.value("lockedAtStart"), QString("1"));
    QCOMPARE(r.value("outcome"), outcome);
    QCOMPARE(r.value("locked"), locked);
    QCOMPARE(r.value("enabled"), enabled);
    QCOMPARE(r.value("notice"), notice);
    QCOMPARE(r.value("stored"), stored);
    QCOMPARE(r.value("noticeAfterAck"), QString("0"));
    if (outcome == "success") {
        QCOMPARE(r.value("lockedAfter299"), QString("0"));
        QCOMPARE(r.value("lockedAfter300"), QString("1"));
    }
}

void TstAppLock::pamToggleNeedsVerificationBothWays()
{
    // On: wrong, then right. Off: cancelled, then right.
    const auto r = runHelper("toggle", "quillbox-test", "wrong,secret,!cancel,secret");
    QCOMPARE(r.value("outcomes"), QString("failed success failed success"));
    // enabled flag + stored value after each step
    QCOMPARE(r.value("states"), QString("0 1true 1true 0false"));
    QCOMPARE(r.value("locked"), QString("0"));
    // One prompt for each of the four requests, the refused ones included. A request that matched
    // the current state would have asked nothing and lowered the count.
    QCOMPARE(r.value("prompts"), QString("4"));
    QCOMPARE(r.value("reasons"), QString("Confirm to turn on App Lock|Confirm to turn on App Lock|"
                                         "Confirm to turn off App Lock|Confirm to turn off App Lock"));
}

void TstAppLock::pamStartupWithUnreadableSettingsStartsLocked()
{
    // The whole start-up of the window's services, with real PAM behind the
    // lock: a wrong password keeps it locked, the right one lets the owner in.
    const auto r = runHelper("startup", "quillbox-test", "nope,secret");
    QCOMPARE(r.value("started"), QString("1"));
    QCOMPARE(r.value("lockedAtStart"), QString("1"));
    // The stored flag says "false"; this reads 1 because settings that cannot be read count as a
    // lock that is on.
    QCOMPARE(r.value("enabled"), QString("1"));
    QCOMPARE(r.value("locationAtStart"), QString("/lock"));
    QCOMPARE(r.value("outcome1"), QString("failed"));
    QCOMPARE(r.value("locked1"), QString("1"));
    QCOMPARE(r.value("outcome2"), QString("success"));
    QCOMPARE(r.value("locked2"), QString("0"));
    QCOMPARE(r.value("location"), QString("/home"));
    QCOMPARE(r.value("prompts"), QString("2"));
}

void TstAppLock::pamServiceComesFromTheBuildNotTheEnvironment()
{
    // The environment names a service that would accept "secret"; the
    // application's own configuration must not use it.
    const auto r = runHelper("built", "quillbox-test", "secret");
    // Needed because the next check is a negative one: an empty map gives an empty outcome, which
    // also differs from "success", and the case would pass without the helper having run.
    QVERIFY(!r.isEmpty());
    // Only success is ruled out. Which other outcome appears depends on the PAM services installed
    // on the machine.
    QVERIFY2(r.value("outcome") != QString("success"), qPrintable(r.value("outcome")));
    QCOMPARE(PamServiceConfig::fromBuild().services.value(0), QString(QUILLBOX_PAM_SERVICE));
    QCOMPARE(PamServiceConfig::fromBuild().directories, QStringList({"/etc/pam.d", "/usr/lib/pam.d"}));
    // The same service reached through the test's configuration does accept it.
    QCOMPARE(runHelper("authenticate", "quillbox-test", "secret").value("outcome"), QString("success"));
}

// One executable, two roles. The application object is created first because both need it: the
// tests ask it for the path of this executable, and both wait on asynchronous calls.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString helper = qEnvironmentVariable("QUILLBOX_PAM_HELPER");
    // Decided before any test object exists, so a helper prints only its report and never starts
    // helpers of its own. A variable that is set but empty counts as not set.
    if (!helper.isEmpty())
        return runHelper(helper);
    TstAppLock test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app_lock.moc"
