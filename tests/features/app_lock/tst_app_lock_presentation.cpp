// The app lock's screens over their real QML, with the device's verification
// faked: the "Security" section shows only when the owner can be verified and
// the state is loaded, and its switch moves only after a success. The
// password prompt hands the typed text over as bytes and leaves nothing in
// its field, and answers every verification that waits, also when it goes
// away. (PAM itself is exercised by the QML suites app_lock and
// app_lock_start.)
#include "core/context/engine_context.h"
#include "core/controls/app_messages.h"
#include "core/theme/theme.h"
#include "features/app_lock/application/app_lock_controller.h"
#include "features/app_lock/presentation/app_lock_context.h"
#include "features/app_lock/presentation/password_prompt_broker.h"
#include "features/settings/data/settings_repository.h"
#include "support/presentation_test_parts.h"
#include "support/async_test.h"
#include "support/fake_authenticator.h"
#include "support/temp_library.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

#include <algorithm>

using TestAsync::await;

// Registers the enum with Qt's meta-object system, so that QTest can carry it in a data column and
// QFETCH can read it back. The macro belongs at global scope, before the first use of the type as
// a column.
Q_DECLARE_METATYPE(AuthOutcome)

namespace {

// Compared as whole strings, so a change of wording in the app has to be made here too. This one
// is expected both in the switch's snackbar and on the lock screen.
const QString failedText = QStringLiteral("Couldn't verify it's you. Try again.");
const QString unavailableText =
    QStringLiteral("This device can't check it's you right now, so Quillbox stays locked. Make sure your account "
                   "has a password and can sign in, then try again.");
// The outcome `unavailable` has two texts: this one when the switch is being turned on, and
// `unavailableText` on the lock screen, where the lock stays on.
const QString noCredentialText =
    QStringLiteral("App Lock was turned off because this device no longer has a screen lock set up.");

// The section as the settings screen places it, in an engine that has just
// the app lock's context.
struct SectionFixture {
    // Declared before `section`: members are destroyed in reverse order, so the QML objects go
    // before the engine they run in.
    QQmlEngine engine;
    // Null when the QML could not be created. Tests check it first, because shown() and named()
    // work on this object.
    std::unique_ptr<QObject> section;

    // Hands the controller's address to the context, so the controller must outlive the fixture.
    // The tests get this by declaring the controller first.
    explicit SectionFixture(AppLockController &controller)
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        // Must come before create(): the section's bindings are evaluated while it is built and
        // need the controller by then.
        EngineContext::obtain<AppLockContext>(&engine)->setServices(&controller, nullptr);
        QQmlComponent component(&engine);
        // The URL only gives the inline document a base and a name for error messages; its content
        // comes from the string.
        component.setData("import QtQuick\nimport Quillbox\nItem { width: 600; height: 400\n"
                          "  AppLockSettingsSection { objectName: \"section\"; width: parent.width } }",
                          QUrl(QStringLiteral("qrc:/tst_app_lock_presentation/Host.qml")));
        // create() passes ownership to the caller. A constructor can't fail a QTest check, so an
        // error is only logged here and the test's own QVERIFY stops it.
        section.reset(component.create());
        if (!section)
            qWarning() << component.errors();
    }
    QObject *named(const QString &name) const { return findNamed(section.get(), name); }
    // An item's `visible` also reads false when a parent is hidden, so this tells whether the
    // section would really be seen.
    bool shown() const { return named(QStringLiteral("section"))->property("visible").toBool(); }
};

} // namespace

// QTest finds the private slots by name: a `_data` slot fills the table for the slot it is named
// after, and init() and cleanup() run around each row of that table, not once per function.
class TstAppLockPresentation : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sectionShownOnlyWhenTheOwnerCanBeVerified_data();
    void sectionShownOnlyWhenTheOwnerCanBeVerified();
    void switchMovesOnlyAfterSuccess_data();
    void switchMovesOnlyAfterSuccess();

    void promptHandsOverTheTypedTextAndEmptiesTheField();
    void promptAnswersEveryWaitingVerification();

    void lockScreenStaysAndOffersAnotherTry_data();
    void lockScreenStaysAndOffersAnotherTry();

private:
    // One object for the whole run. The switch test reads the snackbar through its `messages`.
    PresentationTestParts m_parts;
};

void TstAppLockPresentation::initTestCase()
{
    m_parts.initTestCase();
}

void TstAppLockPresentation::init()
{
    m_parts.init(this);
}

void TstAppLockPresentation::cleanup()
{
    m_parts.cleanup();
}

void TstAppLockPresentation::sectionShownOnlyWhenTheOwnerCanBeVerified_data()
{
    QTest::addColumn<bool>("available");
    QTest::addColumn<bool>("loadFirst");
    QTest::newRow("verifiable device, state loaded") << true << true;
    QTest::newRow("verifiable device, state loads later") << true << false;
    QTest::newRow("device without a way to verify") << false << true;
}

void TstAppLockPresentation::sectionShownOnlyWhenTheOwnerCanBeVerified()
{
    QFETCH(bool, available);
    QFETCH(bool, loadFirst);
    TempLibrary lib;
    SettingsRepositorySqlite settings(*lib.db);
    // The outcome plays no part in this test, as no verification is asked for; only the second
    // argument, whether the device can verify at all, varies.
    FakeAuthenticator device(AuthOutcome::success, available);
    AppLockController controller(settings, device);
    if (loadFirst)
        await(controller.load());
    SectionFixture fixture(controller);
    QVERIFY(fixture.section);
    // Both conditions are needed: true and true shows the section, while a state not yet loaded or
    // a device that can't verify hides it.
    QCOMPARE(fixture.shown(), available && loadFirst);
    // Loads with the section already built. It has to appear by itself, which shows that its
    // visibility follows the controller instead of being read once.
    if (!loadFirst) {
        await(controller.load());
        QCOMPARE(fixture.shown(), available);
    }
    // Showing the section never asks the user anything.
    QVERIFY(device.reasons().isEmpty());
}

// Each row gives the start state, the device's answer and what must follow. "off: cancelled"
// starts on and gets `failed`, so the switch stays on, the stored value stays "true" and the
// warning shows.
void TstAppLockPresentation::switchMovesOnlyAfterSuccess_data()
{
    QTest::addColumn<bool>("startOn");
    QTest::addColumn<AuthOutcome>("outcome");
    QTest::addColumn<bool>("onAfter");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("reason");
    const QString on = QStringLiteral("Confirm to turn on App Lock");
    const QString off = QStringLiteral("Confirm to turn off App Lock");
    QTest::newRow("on: verified") << false << AuthOutcome::success << true << "true" << QString() << on;
    QTest::newRow("on: not verified") << false << AuthOutcome::failed << false << "" << failedText << on;
    QTest::newRow("on: no screen lock") << false << AuthOutcome::unavailable << false << "" << noCredentialText << on;
    QTest::newRow("off: verified") << true << AuthOutcome::success << false << "false" << QString() << off;
    QTest::newRow("off: cancelled") << true << AuthOutcome::failed << true << "true" << failedText << off;
}

void TstAppLockPresentation::switchMovesOnlyAfterSuccess()
{
    QFETCH(bool, startOn);
    QFETCH(AuthOutcome, outcome);
    QFETCH(bool, onAfter);
    QFETCH(QString, stored);
    QFETCH(QString, message);
    QFETCH(QString, reason);
    TempLibrary lib;
    SettingsRepositorySqlite settings(*lib.db);
    // Stored before load(), which is where the controller picks the setting up.
    if (startOn)
        await(settings.set(QStringLiteral("app_lock_enabled"), QStringLiteral("true")));
    FakeAuthenticator device(outcome, true);
    AppLockController controller(settings, device);
    await(controller.load());
    // An enabled lock loads as locked, so it is opened with a success first, and only then is the
    // row's own outcome put in place for the switch.
    if (startOn) {
        // Started locked; the owner unlocked.
        device.setOutcome(AuthOutcome::success);
        QCOMPARE(await(controller.unlock(QStringLiteral("Unlock Quillbox"))), AuthOutcome::success);
        device.setOutcome(outcome);
    }
    SectionFixture fixture(controller);
    QObject *tile = fixture.named(QStringLiteral("appLockSwitch"));
    QObject *timeoutRow = fixture.named(QStringLiteral("appLockTimeout"));
    QVERIFY(tile && timeoutRow);
    QCOMPARE(tile->property("value").toBool(), startOn);
    QCOMPARE(timeoutRow->property("visible").toBool(), startOn);

    // The user flips the switch.
    QMetaObject::invokeMethod(tile, "toggledTo", Q_ARG(bool, !startOn));
    // The switch waits for the verification, so the results are read only after `busy` has
    // dropped.
    QVERIFY(TestAsync::waitUntil([&] { return !tile->property("busy").toBool(); }));

    // Rows that start on have already recorded the reason of the unlock, so the switch's own
    // reason is the last entry, not the only one.
    QCOMPARE(device.reasons().constLast(), reason);
    QCOMPARE(tile->property("value").toBool(), onAfter);
    QCOMPARE(timeoutRow->property("visible").toBool(), onAfter);
    // Read with plain SQL, past the controller and the repository, so the check covers what really
    // reached the database.
    QCOMPARE(lib.rawScalar("SELECT value FROM settings_entries WHERE key = 'app_lock_enabled'"), stored);
    // A row without a message expects no snackbar at all: a successful change is silent.
    QCOMPARE(m_parts.messages->snackbarVisible(), !message.isEmpty());
    if (!message.isEmpty()) {
        QCOMPARE(m_parts.messages->snackbarText(), message);
        QCOMPARE(m_parts.messages->snackbarTone(), QStringLiteral("warning"));
    }
    // The user is in the window already: the switch never locks it.
    QVERIFY(!controller.isLocked());
}

void TstAppLockPresentation::lockScreenStaysAndOffersAnotherTry_data()
{
    QTest::addColumn<AuthOutcome>("outcome");
    QTest::addColumn<QString>("message");
    QTest::newRow("not verified") << AuthOutcome::failed << failedText;
    QTest::newRow("no way to verify on this system") << AuthOutcome::unavailable << unavailableText;
}

void TstAppLockPresentation::lockScreenStaysAndOffersAnotherTry()
{
    QFETCH(AuthOutcome, outcome);
    QFETCH(QString, message);
    TempLibrary lib;
    SettingsRepositorySqlite settings(*lib.db);
    await(settings.set(QStringLiteral("app_lock_enabled"), QStringLiteral("true")));
    FakeAuthenticator device(outcome, true);
    AppLockController controller(settings, device);
    await(controller.load());
    // Checks the starting point: without a lock in place, the "still locked" checks below would
    // prove nothing.
    QVERIFY(controller.isLocked());

    // Declared after the controller and before `root`, so destruction runs from the QML objects to
    // the engine to the controller.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    EngineContext::obtain<AppLockContext>(&engine)->setServices(&controller, nullptr);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Quillbox\nItem { width: 600; height: 500\n"
                      "  LockScreen { anchors.fill: parent } }",
                      QUrl(QStringLiteral("qrc:/tst_app_lock_presentation/LockHost.qml")));
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    QObject *lockScreen = findNamed(root.get(), QStringLiteral("lockScreen"));
    QObject *text = findNamed(root.get(), QStringLiteral("lockMessage"));
    QObject *button = findNamed(root.get(), QStringLiteral("lockButton"));
    QVERIFY(lockScreen && text && button);
    // Reached through the meta-object system only, so `prompt` and `prompting` are looked up by
    // name at run time. Renaming them breaks this test when it runs, not when it compiles.
    auto *lock = qvariant_cast<QObject *>(lockScreen->property("controller"));
    QVERIFY(lock);

    QMetaObject::invokeMethod(lock, "prompt");
    QVERIFY(TestAsync::waitUntil([&] { return !lock->property("prompting").toBool(); }));
    QCOMPARE(text->property("text").toString(), message);
    QCOMPARE(button->property("text").toString(), QStringLiteral("Try again"));
    QVERIFY(button->property("enabled").toBool());
    // Still locked and still on; nothing was stored.
    QVERIFY(controller.isLocked());
    QVERIFY(controller.isEnabled());
    QVERIFY(!controller.hasNotice());
    QCOMPARE(lib.rawScalar("SELECT value FROM settings_entries WHERE key = 'app_lock_enabled'"), QString("true"));

    // The next try, once the owner can be verified, unlocks.
    device.setOutcome(AuthOutcome::success);
    // Emits the button's signal directly, in place of a mouse click.
    QMetaObject::invokeMethod(button, "clicked");
    QVERIFY(TestAsync::waitUntil([&] { return !controller.isLocked(); }));
    // One verification from prompt() and one from the button: the screen asked once per try and
    // did not repeat by itself after the failure.
    QCOMPARE(device.reasons().size(), 2);
}

void TstAppLockPresentation::promptHandsOverTheTypedTextAndEmptiesTheField()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nTextInput { echoMode: TextInput.Password }", QUrl());
    std::unique_ptr<QObject> field(component.create());
    QVERIFY(field);
    PasswordPromptBroker broker(QStringLiteral("ada"));

    // The outer optional tells whether the coroutine was answered at all, the inner one whether
    // the answer holds a password. A cancelled request is therefore a set outer value with an
    // unset inner one.
    std::optional<std::optional<SecretBytes>> answer;
    // Kept in a named variable because the coroutine reaches its captures through the closure,
    // which must live until the coroutine has finished.
    auto asking = [&]() -> QCoro::Task<> {
        auto task = broker.askPassword(QStringLiteral("Unlock Quillbox"), QStringLiteral("Password: "), false);
        answer = co_await task;
    };
    // A QCoro task starts at once and runs to its first suspension, so the request is already open
    // when this call returns.
    auto running = asking();
    QVERIFY(broker.isActive());
    QCOMPARE(broker.reason(), QStringLiteral("Unlock Quillbox"));
    // The usual request reads as the field's own label, not PAM's words.
    QCOMPARE(broker.message(), QString());
    QCOMPARE(broker.accountName(), QStringLiteral("ada"));

    field->setProperty("text", QString::fromUtf8("s3cr\xc3\xa9t"));
    // A copy that shares the field's text, as any reader of `text` would get.
    const QString shared = field->property("text").toString();
    // Resumes the waiting coroutine before it returns, which is why `answer` can be checked
    // without running an event loop.
    broker.submit(field.get());

    QVERIFY(answer.has_value());
    QVERIFY(answer->has_value());
    // The bytes are UTF-8: the six typed characters become seven bytes, as the accented letter
    // takes two.
    QCOMPARE(QByteArray((*answer)->data(), qsizetype((*answer)->size())), QByteArray("s3cr\xc3\xa9t"));
    QCOMPARE(field->property("text").toString(), QString());
    // The field's own characters were overwritten, not just dropped.
    QCOMPARE(shared.size(), 6);
    // all_of is also true for an empty range, so the size check before it is what gives this one
    // its meaning.
    QVERIFY(std::all_of(shared.cbegin(), shared.cend(), [](QChar c) { return c.unicode() == 0; }));
    QVERIFY(!broker.isActive());

    // Submitting with no request open only empties the field.
    field->setProperty("text", QString::fromUtf8("again"));
    broker.submit(field.get());
    QCOMPARE(field->property("text").toString(), QString());
}

void TstAppLockPresentation::promptAnswersEveryWaitingVerification()
{
    // Held by pointer so that the test can destroy it while a request is still waiting.
    auto broker = std::make_unique<PasswordPromptBroker>(QStringLiteral("ada"));
    // Sized up front, one slot per request, because each coroutine writes to its slot by index
    // whenever it is resumed.
    std::vector<std::optional<std::optional<SecretBytes>>> answers(3);
    auto ask = [&](int i, QString message) -> QCoro::Task<> {
        auto task = broker->askPassword(QStringLiteral("Confirm to turn on App Lock"), message, true);
        answers[std::size_t(i)] = co_await task;
    };
    auto first = ask(0, QStringLiteral("Verification code: "));
    // The trailing space of the request is trimmed, and a text other than the usual password
    // request is passed on to be shown.
    QCOMPARE(broker->message(), QStringLiteral("Verification code:"));
    QVERIFY(broker->echo());
    // A second verification while one waits is cancelled at once; the open
    // request stays as it was.
    auto second = ask(1, QStringLiteral("Password: "));
    QVERIFY(answers[1].has_value());
    QVERIFY(!answers[1]->has_value());
    QVERIFY(!answers[0].has_value());
    QCOMPARE(broker->message(), QStringLiteral("Verification code:"));

    // Cancelling answers "nothing": a cancel is a failed verification.
    broker->cancel();
    QVERIFY(answers[0].has_value());
    QVERIFY(!answers[0]->has_value());

    // A prompt that goes away answers the verification still waiting.
    auto third = ask(2, QStringLiteral("Password: "));
    QVERIFY(!answers[2].has_value());
    // The destructor resumes the third coroutine before reset() returns. After its co_await that
    // coroutine writes only to `answers`, so it does not need the broker any more.
    broker.reset();
    QVERIFY(answers[2].has_value());
    QVERIFY(!answers[2]->has_value());
}

// Creates the application object that the Qt Quick items need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstAppLockPresentation)
#include "tst_app_lock_presentation.moc"
