// The Windows platform code against the real system interfaces (run under
// Wine here): the registry settings the theme follows, the single-instance
// mutex and pipe check, the writer lock, the Credential Manager store and
// the app lock's closed paths.
#include "core/platform/instance_guard.h"
#include "core/platform/windows/windows_settings.h"
#include "core/storage/data_directory.h"
#include "core/storage/library_lock.h"
#include "features/app_lock/data/device_authenticator.h"
#include "features/app_lock/data/windows/windows_hello.h"
#include "features/sync/data/keychain_secret_store.h"
#include "features/sync/domain/secret_store_exception.h"
#include "support/async_test.h"

#include <QCoroSignal>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <windows.h>
#include <wincred.h>

namespace {
// Exercises registry, mutex, pipe, file lock and credential code against the live system, so the
// tests keep to names of their own: a private registry key wiped before each test, and fresh UUIDs
// for mutexes, pipes and credentials. In the authenticator tests two fake prompts and a
// replaceable Hello verifier take the person's place. There only a verified Hello ends in success;
// a refusal, an exception, a cancelled prompt or a deleted authenticator ends in failed.
const QString testKey = QStringLiteral("Software\\QuillboxTests\\Settings");

// Removes the parent of the test key with all below it. The result is ignored because the key is
// normally absent, as before the first test.
void deleteTestKey()
{
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\QuillboxTests");
}

// Writes one value under the test key: a DWORD, or a string when `text`.
void writeValue(const QString &name, const QVariant &value)
{
    HKEY key = nullptr;
    // Opens the key if it exists and otherwise creates it along with its missing parents, so no
    // setup is needed after deleteTestKey.
    QVERIFY(RegCreateKeyExW(HKEY_CURRENT_USER, reinterpret_cast<LPCWSTR>(testKey.utf16()), 0, nullptr, 0,
                            KEY_WRITE, nullptr, &key, nullptr) == ERROR_SUCCESS);
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        // The size is in bytes and includes the closing zero: "0" is one UTF-16 unit plus the
        // terminator, (1 + 1) * 2 = 4 bytes.
        RegSetValueExW(key, reinterpret_cast<LPCWSTR>(name.utf16()), 0, REG_SZ,
                       reinterpret_cast<const BYTE *>(text.utf16()), DWORD((text.size() + 1) * 2));
    } else {
        const DWORD dword = value.toUInt();
        RegSetValueExW(key, reinterpret_cast<LPCWSTR>(name.utf16()), 0, REG_DWORD,
                       reinterpret_cast<const BYTE *>(&dword), sizeof dword);
    }
    RegCloseKey(key);
}

// Never yields a password: it either reports a cancel or throws. The count shows whether the
// authenticator came as far as asking.
class AnsweringPrompt : public PasswordPrompt {
public:
    enum Mode { Cancel, Throw };
    explicit AnsweringPrompt(Mode mode) : m_mode(mode) {}
    QCoro::Task<std::optional<SecretBytes>> askPassword(QString, QString, bool) override
    {
        ++asked;
        // Inside a coroutine the exception is kept in the task and comes out where the caller
        // awaits it, not at the call itself.
        if (m_mode == Throw)
            throw std::runtime_error("prompt gone");
        co_return std::nullopt;
    }
    int asked = 0;

private:
    Mode m_mode;
};
// Answers "pw" when told to, as a person typing after a while.
class DeferredPrompt : public QObject, public PasswordPrompt {
    Q_OBJECT
public:
    QCoro::Task<std::optional<SecretBytes>> askPassword(QString, QString, bool) override
    {
        // Counted before the wait, so a test can tell that the prompt is open and still
        // unanswered.
        ++asked;
        // Suspends until a test emits answer(). A signal emitted before this point would be lost,
        // so the test first waits for the count.
        co_await qCoro(this, &DeferredPrompt::answer);
        co_return SecretBytes::fromUtf8("pw", 2);
    }
    int asked = 0;
signals:
    void answer();
};
} // namespace

class TestWindowsPlatform : public QObject {
    Q_OBJECT
private slots:
    // Without this, a "missing" row would read the value that the row before it wrote.
    void init() { deleteTestKey(); }
    void cleanupTestCase() { deleteTestKey(); }

    void systemDarkFollowsAppsUseLightTheme_data();
    void systemDarkFollowsAppsUseLightTheme();
    void textScaleFromAccessibility_data();
    void textScaleFromAccessibility();

    void secondClaimOfTheMutexIsRefusedUntilTheFirstEnds();
    void pipePeerOfTheSameUserIsRecognised();
    void writerLockIsExclusiveUntilReleased();
    void libraryLivesInTheRoamingApplicationData();

    void credentialRoundTripUsesTheExactTarget();
    void oversizedCredentialIsRefused();

    void authenticatorFailsClosedWithoutAnAnswer_data();
    void authenticatorFailsClosedWithoutAnAnswer();
    void answerAfterTheAuthenticatorWentAwayDoesNotVerify();
    void helloDecidesBeforeAnyPassword_data();
    void helloDecidesBeforeAnyPassword();
    void systemWithoutHelloFallsBackToThePassword();
};

void TestWindowsPlatform::systemDarkFollowsAppsUseLightTheme_data()
{
    QTest::addColumn<QVariant>("value"); // invalid: no value written
    QTest::addColumn<int>("expected");   // -1: no answer, 0 light, 1 dark
    // The registry value says "light", the function answers "dark", so the two are opposite: 1
    // gives 0 and 0 gives 1.
    QTest::newRow("light") << QVariant(1u) << 0;
    QTest::newRow("dark") << QVariant(0u) << 1;
    QTest::newRow("missing") << QVariant() << -1;
    // The text "0" would mean dark if it were converted. A value of the wrong type must count as
    // no answer instead.
    QTest::newRow("text, not a DWORD") << QVariant(QStringLiteral("0")) << -1;
}

void TestWindowsPlatform::systemDarkFollowsAppsUseLightTheme()
{
    QFETCH(QVariant, value);
    QFETCH(int, expected);
    if (value.isValid())
        writeValue(QStringLiteral("AppsUseLightTheme"), value);
    const std::optional<bool> dark = WindowsSettings::systemDark(testKey);
    // Folds the three possible answers into one number, so that "no answer" cannot pass for
    // "light".
    QCOMPARE(dark.has_value() ? int(*dark) : -1, expected);
}

void TestWindowsPlatform::textScaleFromAccessibility_data()
{
    QTest::addColumn<QVariant>("percent");
    QTest::addColumn<double>("expected"); // 0: no answer
    // The scale is the percentage divided by 100, so 150 gives 1.5. 100 and 225 are accepted,
    // while 99 and 400 give no answer rather than the nearest allowed scale.
    QTest::newRow("default") << QVariant(100u) << 1.0;
    QTest::newRow("150 %") << QVariant(150u) << 1.5;
    QTest::newRow("largest") << QVariant(225u) << 2.25;
    QTest::newRow("below the range") << QVariant(99u) << 0.0;
    QTest::newRow("above the range") << QVariant(400u) << 0.0;
    QTest::newRow("missing") << QVariant() << 0.0;
}

void TestWindowsPlatform::textScaleFromAccessibility()
{
    QFETCH(QVariant, percent);
    QFETCH(double, expected);
    if (percent.isValid())
        writeValue(QStringLiteral("TextScaleFactor"), percent);
    // 0 can stand for "no answer" because no accepted percentage gives it.
    QCOMPARE(WindowsSettings::textScale(testKey).value_or(0.0), expected);
}

void TestWindowsPlatform::secondClaimOfTheMutexIsRefusedUntilTheFirstEnds()
{
    // A fresh name keeps a running app, or another run of this test, from holding the mutex
    // already.
    const QString name = QStringLiteral("quillbox-test-%1").arg(QUuid::createUuid().toString(QUuid::Id128));
    auto first = InstanceGuard::claimFirst(name);
    QVERIFY(first);
    // The claim is refused even within the same process, which is what lets one test play both
    // instances.
    QVERIFY(!InstanceGuard::claimFirst(name));
    // Another name is a separate claim. The guard returned here is a temporary and gives its claim
    // up at the end of the statement.
    QVERIFY(InstanceGuard::claimFirst(name + QStringLiteral("-other")));
    // The claim lasts as long as the guard object, so destroying it is what frees the name.
    first.reset();
    QVERIFY(InstanceGuard::claimFirst(name));
}

void TestWindowsPlatform::pipePeerOfTheSameUserIsRecognised()
{
    QLocalServer server;
    // The options shape the pipe when it is created, so they must be set before listen().
    server.setSocketOptions(InstanceGuard::serverOptions());
    const QString name = QStringLiteral("quillbox-test-%1").arg(QUuid::createUuid().toString(QUuid::Id128));
    QVERIFY(server.listen(name));
    QLocalSocket client;
    client.connectToServer(name);
    QVERIFY(client.waitForConnected(5000));
    // The client may already be queued by now, in which case waiting for another new connection
    // would only run into the timeout.
    QVERIFY(server.hasPendingConnections() || server.waitForNewConnection(10000));
    // The server owns this socket and deletes it with itself.
    QLocalSocket *peer = server.nextPendingConnection();
    QVERIFY(peer);
    QVERIFY(InstanceGuard::peerIsSameUser(peer->socketDescriptor()));
    // Nothing known about a handle reads as a stranger.
    QVERIFY(!InstanceGuard::peerIsSameUser(-1));
    // Both forms of "no handle" are covered, the invalid value -1 and null.
    QVERIFY(!InstanceGuard::peerIsSameUser(0));
}

void TestWindowsPlatform::writerLockIsExclusiveUntilReleased()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The second argument is how long to keep trying; with 0 the answer comes at once. The lock is
    // held for as long as the returned object lives.
    auto held = LibraryLock::acquire(dir.path(), 0);
    QVERIFY(held);
    // A second handle is refused at once, and still after a wait.
    QVERIFY(!LibraryLock::acquire(dir.path(), 0));
    QVERIFY(!LibraryLock::acquire(dir.path(), 200));
    held.reset();
    QVERIFY(LibraryLock::acquire(dir.path(), 0));
    // A folder that does not exist is an error, not "busy".
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, LibraryLock::acquire(dir.filePath("missing/folder"), 0));
}

void TestWindowsPlatform::libraryLivesInTheRoamingApplicationData()
{
    // Both names become folders in the data path, so they are set before the path is asked for.
    QCoreApplication::setApplicationName(QStringLiteral("Quillbox"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quillbox"));
    // A value left in the environment of whoever runs the test must not decide the path.
    qunsetenv("QUILLBOX_DATA_DIR");
    const QString appData = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
    QVERIFY(!appData.isEmpty());
    // Compared in lower case because Windows paths do not distinguish it. The variable's
    // backslashes were turned into slashes above, as Qt writes paths.
    QCOMPARE(DataDirectory::path().toLower(), (appData + QStringLiteral("/Quillbox/Quillbox")).toLower());
    QVERIFY(DataDirectory::databaseFilePath().endsWith(QStringLiteral("/Quillbox/Quillbox/quill_keeper.sqlite")));
}

void TestWindowsPlatform::credentialRoundTripUsesTheExactTarget()
{
    const QString target = QStringLiteral("QuillboxTest:%1").arg(QUuid::createUuid().toString(QUuid::Id128));
    KeychainSecretStore store(target, QStringLiteral("Quillbox (test)"));
    QCOMPARE(TestAsync::await(store.read()), std::nullopt);
    // Quotes and Arabic letters show that the text comes back unchanged beyond plain ASCII.
    const QString secret = QStringLiteral("{\"refresh_token\":\"1//abc\",\"name\":\"مكتبة\"}");
    TestAsync::await(store.write(secret));
    QCOMPARE(TestAsync::await(store.read()), std::optional<QString>(secret));

    // The entry is the one a user sees in Credential Manager under that name.
    PCREDENTIALW credential = nullptr;
    // Reads past the store, straight from the system, so a store that agreed only with itself
    // would fail here.
    QVERIFY(CredReadW(reinterpret_cast<LPCWSTR>(target.utf16()), CRED_TYPE_GENERIC, 0, &credential));
    QCOMPARE(QString::fromWCharArray(credential->TargetName), target);
    QCOMPARE(QString::fromWCharArray(credential->UserName), QStringLiteral("Quillbox (test)"));
    // The names compared above point into this one block, so it is freed only after them.
    CredFree(credential);

    // Writing to a target that exists replaces its entry, so the next read finds the new text
    // alone.
    TestAsync::await(store.write(QStringLiteral("replaced")));
    QCOMPARE(TestAsync::await(store.read()), std::optional<QString>(QStringLiteral("replaced")));
    TestAsync::await(store.remove());
    QCOMPARE(TestAsync::await(store.read()), std::nullopt);
    // Removing what is gone is done, not an error.
    TestAsync::await(store.remove());
}

void TestWindowsPlatform::oversizedCredentialIsRefused()
{
    const QString target = QStringLiteral("QuillboxTest:%1").arg(QUuid::createUuid().toString(QUuid::Id128));
    KeychainSecretStore store(target, QStringLiteral("k"));
    // Stored first, so that the read after the refused write can show the old secret untouched.
    TestAsync::await(store.write(QStringLiteral("kept")));
    // Each letter takes at least one byte in whatever encoding is stored, so one letter more than
    // the byte limit is too long in any case.
    QVERIFY_THROWS_EXCEPTION(SecretStoreException,
                             TestAsync::await(store.write(QString(SecretStore::maxSecretBytes + 1, u'x'))));
    QCOMPARE(TestAsync::await(store.read()), std::optional<QString>(QStringLiteral("kept")));
    TestAsync::await(store.remove());
}

void TestWindowsPlatform::authenticatorFailsClosedWithoutAnAnswer_data()
{
    // The modes start at 0, which leaves -1 free to mean that no prompt is set.
    QTest::addColumn<int>("prompt"); // -1: none
    QTest::newRow("no prompt") << -1;
    QTest::newRow("cancelled") << int(AnsweringPrompt::Cancel);
    QTest::newRow("prompt fails") << int(AnsweringPrompt::Throw);
}

void TestWindowsPlatform::authenticatorFailsClosedWithoutAnAnswer()
{
    QFETCH(int, prompt);
    DeviceAuthenticator authenticator;
    QVERIFY(authenticator.isAvailable());
    QVERIFY(!DeviceAuthenticator::currentUserName().isEmpty());
    std::unique_ptr<AnsweringPrompt> answering;
    if (prompt >= 0) {
        answering = std::make_unique<AnsweringPrompt>(AnsweringPrompt::Mode(prompt));
        authenticator.setPasswordPrompt(answering.get());
    }
    // The outcome is the same in all three rows; in particular the prompt's exception becomes a
    // failed outcome and does not reach the caller.
    QCOMPARE(TestAsync::await(authenticator.authenticate(QStringLiteral("Unlock Quillbox"))), AuthOutcome::failed);
    if (answering)
        QCOMPARE(answering->asked, 1);
}

void TestWindowsPlatform::answerAfterTheAuthenticatorWentAwayDoesNotVerify()
{
    DeferredPrompt prompt;
    // Created with new so that it can be deleted while its own request is still running.
    auto *authenticator = new DeviceAuthenticator;
    authenticator->setPasswordPrompt(&prompt);
    QCoro::Task<AuthOutcome> pending = authenticator->authenticate(QStringLiteral("Unlock Quillbox"));
    // Only once the prompt has been asked is the request really suspended in it; deleting earlier
    // would test a different moment.
    QTRY_COMPARE_WITH_TIMEOUT(prompt.asked, 1, 10000);
    delete authenticator;
    // The prompt now hands over an actual password, yet with the authenticator gone the outcome
    // must be failed. The pending coroutine has to finish without the deleted object.
    emit prompt.answer();
    QCOMPARE(TestAsync::await(std::move(pending)), AuthOutcome::failed);
}

void TestWindowsPlatform::helloDecidesBeforeAnyPassword_data()
{
    QTest::addColumn<int>("hello"); // an Outcome; -1: the verifier throws
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("passwordAsked");
    QTest::newRow("verified") << int(WindowsHello::Outcome::verified) << int(AuthOutcome::success) << 0;
    QTest::newRow("refused or cancelled") << int(WindowsHello::Outcome::failed) << int(AuthOutcome::failed) << 0;
    // A verifier that throws counts as a refusal and does not open the way to the password. Only
    // "unavailable" does that.
    QTest::newRow("broken") << -1 << int(AuthOutcome::failed) << 0;
    // No Hello: the password is asked (and cancelled here).
    QTest::newRow("unavailable") << int(WindowsHello::Outcome::unavailable) << int(AuthOutcome::failed) << 1;
}

void TestWindowsPlatform::helloDecidesBeforeAnyPassword()
{
    QFETCH(int, hello);
    QFETCH(int, outcome);
    QFETCH(int, passwordAsked);
    int helloAsked = 0;
    // The verifier is set for the whole process, not for one authenticator, and this one refers to
    // a local counter.
    WindowsHello::setVerifier([&helloAsked, hello](quintptr, const QString &message,
                                                   const std::shared_ptr<DeviceAuthenticator::Shared> &) {
        ++helloAsked;
        // An empty message throws too, so the "verified" row succeeds only if the reason text was
        // passed on to Hello.
        if (hello < 0 || message.isEmpty())
            throw std::runtime_error("no verifier");
        return WindowsHello::Outcome(hello);
    });
    AnsweringPrompt prompt(AnsweringPrompt::Cancel);
    DeviceAuthenticator authenticator;
    authenticator.setPasswordPrompt(&prompt);
    const AuthOutcome got = TestAsync::await(authenticator.authenticate(QStringLiteral("Unlock Quillbox")));
    // Reset before the comparisons, because a failing QCOMPARE returns at once and would leave
    // later tests with a verifier whose counter is gone.
    WindowsHello::setVerifier({});
    QCOMPARE(int(got), outcome);
    QCOMPARE(helloAsked, 1);
    QCOMPARE(prompt.asked, passwordAsked);
}

void TestWindowsPlatform::systemWithoutHelloFallsBackToThePassword()
{
    // Without a window there is nothing to show Hello's dialog over.
    const std::shared_ptr<DeviceAuthenticator::Shared> shared;
    // Holds on Windows and Wine alike, so it comes before the skip below.
    QCOMPARE(WindowsHello::verifyWithSystem(0, QStringLiteral("Unlock Quillbox"), shared),
             WindowsHello::Outcome::unavailable);
    // Wine's ntdll exports this function and Windows' own does not, which tells the two apart at
    // run time.
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    if (!(ntdll && GetProcAddress(ntdll, "wine_get_version")))
        QSKIP("a real Windows may show Hello's dialog; the rest runs under Wine only");
    // Wine has no UserConsentVerifier class: Hello is absent, not failed,
    // and the real verifier hands over to the password prompt.
    QCOMPARE(WindowsHello::verifyWithSystem(quintptr(GetDesktopWindow()), QStringLiteral("Unlock Quillbox"), shared),
             WindowsHello::Outcome::unavailable);
    AnsweringPrompt prompt(AnsweringPrompt::Cancel);
    DeviceAuthenticator authenticator;
    authenticator.setPasswordPrompt(&prompt);
    QCOMPARE(TestAsync::await(authenticator.authenticate(QStringLiteral("Unlock Quillbox"))), AuthOutcome::failed);
    // The cancelled prompt and a failed Hello both give failed, so only this count proves that the
    // password was reached.
    QCOMPARE(prompt.asked, 1);
}

QTEST_GUILESS_MAIN(TestWindowsPlatform)
#include "tst_windows_platform.moc"
