/*
 * Drives the keychain store against a live gnome-keyring, reached over a D-Bus session bus that
 * the test process starts itself. initTestCase starts the bus, then the keyring; when either is
 * absent or will not start, the reason is kept and the run is skipped instead of failed. The tests
 * then write, read and remove through stores built with default arguments, so they share one entry
 * and remove it at their end. cleanupTestCase stops the keyring before the bus it talks over.
 */
#include "features/sync/data/keychain_secret_store.h"
#include "features/sync/domain/secret_store_exception.h"
#include "support/async_test.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The QtKeychain store against a real Secret Service: gnome-keyring in a
// private D-Bus session bus started here, so the user's keyrings are never
// touched.
class TestKeychainSecretStore : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void writeReadReplaceDelete();
    void oversizedWriteLeavesTheStoreAlone();

private:
    bool startBus();
    bool startKeyring();

    // Home, data and runtime directory of the keyring. Declared before the two processes, so it is
    // destroyed, and its folder deleted, after them.
    QTemporaryDir m_home;
    QProcess m_bus;
    QProcess m_keyring;
    // Set by startBus or startKeyring just before they return false; initTestCase shows it as the
    // skip text.
    QString m_skipReason;
};

bool TestKeychainSecretStore::startBus()
{
    if (QStandardPaths::findExecutable("dbus-daemon").isEmpty()) {
        m_skipReason = "dbus-daemon is not installed (Debian package dbus)";
        return false;
    }
    m_bus.setProgram("dbus-daemon");
    // --nofork keeps the daemon as the direct child, so terminate() reaches it later;
    // --print-address=1 sends the address to standard output, where readLine() picks it up.
    m_bus.setArguments({"--session", "--nofork", "--nopidfile", "--print-address=1"});
    m_bus.start();
    if (!m_bus.waitForStarted(5000) || !m_bus.waitForReadyRead(5000)) {
        m_skipReason = "could not start a private D-Bus session bus";
        return false;
    }
    const QByteArray address = m_bus.readLine().trimmed();
    if (address.isEmpty()) {
        m_skipReason = "the private D-Bus bus printed no address";
        return false;
    }
    // Before the first use of the session bus in this process.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    return true;
}

bool TestKeychainSecretStore::startKeyring()
{
    if (QStandardPaths::findExecutable("gnome-keyring-daemon").isEmpty()) {
        m_skipReason = "gnome-keyring-daemon is not installed (Debian package gnome-keyring)";
        return false;
    }
    // Copied after startBus has set the bus address, so the keyring joins the private bus. Started
    // the other way round, it would inherit the user's own.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", m_home.path());
    env.insert("XDG_DATA_HOME", m_home.filePath("data"));
    env.insert("XDG_RUNTIME_DIR", m_home.path());
    m_keyring.setProcessEnvironment(env);
    m_keyring.setProgram("gnome-keyring-daemon");
    // --unlock reads the password of the login keyring from stdin and creates it.
    m_keyring.setArguments({"--foreground", "--components=secrets", "--unlock"});
    m_keyring.start();
    if (!m_keyring.waitForStarted(5000)) {
        m_skipReason = "could not start gnome-keyring-daemon";
        return false;
    }
    m_keyring.write("quillbox-test");
    // End of input marks the end of the password, which is written without a newline.
    m_keyring.closeWriteChannel();
    // Ready once a write goes through.
    KeychainSecretStore probe(QStringLiteral("Quillbox:Probe"), QStringLiteral("probe"));
    bool up = false;
    // The deadline is checked between attempts only, so a write already under way at ten seconds
    // is still awaited. A refused write costs a 200 ms pause before the next.
    QDeadlineTimer deadline(10000);
    while (!up && !deadline.hasExpired()) {
        try {
            TestAsync::await(probe.write(QStringLiteral("x")));
            up = true;
        } catch (const SecretStoreException &) {
            QTest::qWait(200);
        }
    }
    if (!up)
        m_skipReason = "gnome-keyring did not offer the Secret Service";
    return up;
}

void TestKeychainSecretStore::initTestCase()
{
    QVERIFY(m_home.isValid());
    // QtKeychain picks its backend from the desktop name; a KDE value inherited from the user's
    // session would lead it to KWallet. This has to happen before startKeyring creates the first
    // store.
    qunsetenv("XDG_CURRENT_DESKTOP");
    if (!startBus() || !startKeyring())
        QSKIP(qPrintable(m_skipReason));
}

void TestKeychainSecretStore::cleanupTestCase()
{
    // A process that never started is NotRunning and is passed over, which covers skipped runs.
    // The others get three seconds to end by themselves before they are killed.
    for (QProcess *p : {&m_keyring, &m_bus}) {
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(3000))
                p->kill();
            p->waitForFinished(3000);
        }
    }
}

void TestKeychainSecretStore::writeReadReplaceDelete()
{
    KeychainSecretStore store;
    // Deleting when nothing is stored succeeds.
    TestAsync::await(store.remove());
    QCOMPARE(TestAsync::await(store.read()), std::optional<QString>());

    // Quotes, slashes and a non-ASCII letter have to survive the trip through the keyring
    // unchanged.
    const QString session = QStringLiteral("{\"v\":1,\"refreshToken\":\"1//ü-token\",\"scopes\":[\"s\"]}");
    TestAsync::await(store.write(session));
    QCOMPARE(TestAsync::await(store.read()), std::optional<QString>(session));
    // Another store object over the same entry sees it (a later run).
    KeychainSecretStore again;
    QCOMPARE(TestAsync::await(again.read()), std::optional<QString>(session));

    const QString replaced = QStringLiteral("{\"v\":1,\"refreshToken\":\"2\",\"scopes\":[\"s\"]}");
    TestAsync::await(store.write(replaced));
    QCOMPARE(TestAsync::await(store.read()), std::optional<QString>(replaced));

    // An empty secret reads back as nothing.
    TestAsync::await(store.write(QString()));
    QCOMPARE(TestAsync::await(store.read()), std::optional<QString>());

    TestAsync::await(store.write(replaced));
    TestAsync::await(store.remove());
    QCOMPARE(TestAsync::await(store.read()), std::optional<QString>());
    // Removing an entry that has just been removed succeeds too.
    TestAsync::await(store.remove());
}

void TestKeychainSecretStore::oversizedWriteLeavesTheStoreAlone()
{
    KeychainSecretStore store;
    const QString previous = QStringLiteral("previous");
    TestAsync::await(store.write(previous));

    // 2,560 bytes are accepted; counted in UTF-8 bytes, not characters.
    const QString atLimit = QString(2558, QLatin1Char('a')) + QStringLiteral("é");
    QCOMPARE(atLimit.toUtf8().size(), 2560);
    TestAsync::await(store.write(atLimit));
    QCOMPARE(TestAsync::await(store.read()), std::optional<QString>(atLimit));
    TestAsync::await(store.write(previous));

    // One letter more gives 2,561 bytes but just 2,560 characters, so a limit counted in
    // characters would wrongly let it through.
    const QString over = QString(2559, QLatin1Char('a')) + QStringLiteral("é");
    QCOMPARE(over.toUtf8().size(), 2561);
    try {
        TestAsync::await(store.write(over));
        QFAIL("a write over the limit must raise");
    } catch (const SecretStoreException &e) {
        QCOMPARE(e.operation(), QStringLiteral("write"));
        QCOMPARE(e.code(), -1);
    }
    // The refused write must neither replace nor clear the entry, hence the short value put back
    // before the attempt.
    QCOMPARE(TestAsync::await(store.read()), std::optional<QString>(previous));
    TestAsync::await(store.remove());
}

QTEST_GUILESS_MAIN(TestKeychainSecretStore)
#include "tst_keychain_secret_store.moc"
