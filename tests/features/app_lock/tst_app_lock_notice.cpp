// The notice shown when the app lock had to be turned off: the listener
// around the shell shows it once in the window's snackbar (warning tone,
// 8 seconds) and acknowledges it, also when the notice was raised before the
// listener existed. Real controller over a real library file; the device's
// verification is a fake that has no credential any more.
#include "core/controls/app_messages.h"
#include "features/app_lock/application/app_lock_controller.h"
#include "features/app_lock/domain/app_lock_texts.h"
#include "features/app_lock/presentation/app_lock_notice_listener.h"
#include "features/settings/data/settings_repository.h"
#include "support/async_test.h"
#include "support/fake_authenticator.h"
#include "support/temp_library.h"

#include <QtTest>

using TestAsync::await;

Q_DECLARE_METATYPE(AuthOutcome)

namespace {
const QString noticeText =
    QStringLiteral("App Lock was turned off because this device no longer has a screen lock set up.");
}

class TstAppLockNotice : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void unlockOutcome_data();
    void unlockOutcome();
    void noVerificationNeverLiftsNorTurnsOffTheLock();

private:
    AppMessages *m_messages = nullptr;
};

void TstAppLockNotice::init()
{
    m_messages = new AppMessages(this);
    AppMessages::setInstance(m_messages);
}

void TstAppLockNotice::cleanup()
{
    AppMessages::setInstance(nullptr);
    delete m_messages;
    m_messages = nullptr;
}

void TstAppLockNotice::unlockOutcome_data()
{
    QTest::addColumn<AuthOutcome>("outcome");
    QTest::addColumn<bool>("noticeShown");
    QTest::addColumn<bool>("lockedAfter");
    QTest::addColumn<QString>("storedEnabled");
    // No way to verify is no verification: the lock stays on and locked.
    QTest::newRow("no way to verify: stays locked, no notice") << AuthOutcome::unavailable << false << true << "true";
    QTest::newRow("cancelled: stays locked, no notice") << AuthOutcome::failed << false << true << "true";
    QTest::newRow("verified: unlocked, no notice") << AuthOutcome::success << false << false << "true";
}

void TstAppLockNotice::unlockOutcome()
{
    QFETCH(AuthOutcome, outcome);
    QFETCH(bool, noticeShown);
    QFETCH(bool, lockedAfter);
    QFETCH(QString, storedEnabled);

    TempLibrary lib;
    SettingsRepositorySqlite settings(*lib.db);
    await(settings.set(QStringLiteral("app_lock_enabled"), QStringLiteral("true")));
    FakeAuthenticator device(outcome, outcome != AuthOutcome::unavailable);
    AppLockController controller(settings, device);
    await(controller.load());
    QVERIFY(controller.isLocked());

    AppLockNoticeListener listener;
    listener.setController(&controller);
    QVERIFY(!m_messages->snackbarVisible());

    QCOMPARE(await(controller.unlock(AppLockTexts::unlockReason())), outcome);
    QCOMPARE(device.reasons().size(), 1);
    QCOMPARE(controller.isLocked(), lockedAfter);
    QCOMPARE(lib.rawScalar("SELECT value FROM settings_entries WHERE key = 'app_lock_enabled'"), storedEnabled);
    QCOMPARE(m_messages->snackbarVisible(), noticeShown);
    // Shown or not, no notice is left waiting.
    QVERIFY(!controller.hasNotice());
    if (!noticeShown)
        return;
    QCOMPARE(m_messages->snackbarText(), noticeText);
    QCOMPARE(m_messages->snackbarTone(), QStringLiteral("warning"));
    QCOMPARE(m_messages->snackbarDurationMs(), 8000);
    QVERIFY(m_messages->snackbarActionLabel().isEmpty());
    // Longer than a warning's usual 6 seconds.
    QVERIFY(m_messages->remainingMs() > 6000);

    // Later changes of the lock state do not bring the notice back.
    m_messages->hideSnackbar();
    await(controller.setTimeout(LockTimeout::fiveMinutes));
    controller.appBackgrounded();
    controller.appForegrounded();
    QVERIFY(!m_messages->snackbarVisible());
}

void TstAppLockNotice::noVerificationNeverLiftsNorTurnsOffTheLock()
{
    TempLibrary lib;
    SettingsRepositorySqlite settings(*lib.db);
    await(settings.set(QStringLiteral("app_lock_enabled"), QStringLiteral("true")));
    FakeAuthenticator device = FakeAuthenticator::withoutCredential();
    AppLockController controller(settings, device);
    await(controller.load());
    // Tried on the lock screen, before the shell (and its listener) is built:
    // however often the system cannot verify, the lock neither lifts nor
    // leaves a notice that it was turned off.
    for (int attempt = 0; attempt < 3; ++attempt)
        QCOMPARE(await(controller.unlock(AppLockTexts::unlockReason())), AuthOutcome::unavailable);
    QVERIFY(controller.isLocked());
    QVERIFY(controller.isEnabled());
    QVERIFY(!controller.hasNotice());
    AppLockNoticeListener listener;
    listener.setController(&controller);
    QVERIFY(!m_messages->snackbarVisible());

    // Once the system can verify again, the next try unlocks.
    device.setOutcome(AuthOutcome::success);
    QCOMPARE(await(controller.unlock(AppLockTexts::unlockReason())), AuthOutcome::success);
    QVERIFY(!controller.isLocked());
    QVERIFY(controller.isEnabled());
    QCOMPARE(device.reasons().size(), 4);
}

QTEST_MAIN(TstAppLockNotice)
#include "tst_app_lock_notice.moc"
