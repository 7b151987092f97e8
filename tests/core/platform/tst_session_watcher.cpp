// The desktop session locking and going idle, over the real D-Bus path: a
// private bus serves as both the system bus (a fake logind that names this
// process's session and sends its Lock, Unlock and LockedHint) and the
// session bus (fake screen savers that send ActiveChanged); then the same
// signals reaching the app lock through its listener.

#include "core/platform/session_watcher.h"
#include "core/utils/clock.h"
#include "features/app_lock/application/app_lock_controller.h"
#include "features/app_lock/application/app_visibility_listener.h"
#include "features/app_lock/domain/app_lock_texts.h"
#include "features/settings/data/settings_repository.h"
#include "support/async_test.h"
#include "support/fake_authenticator.h"
#include "support/temp_library.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using TestAsync::await;

namespace {
const QString login1 = QStringLiteral("org.freedesktop.login1");
const QString ourSession = QStringLiteral("/org/freedesktop/login1/session/_7");
const QString otherSession = QStringLiteral("/org/freedesktop/login1/session/_9");
const QString sessionInterface = QStringLiteral("org.freedesktop.login1.Session");
} // namespace

// logind's manager as far as the app asks it: which session a process is in.
class FakeLogind : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    QList<quint32> askedFor;
public slots:
    QDBusObjectPath GetSessionByPID(quint32 pid)
    {
        askedFor.append(pid);
        return QDBusObjectPath(ourSession);
    }
};

class TstSessionWatcher : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void sessionSignals_data();
    void sessionSignals();
    void anotherSessionIsNotOurs();
    void sessionLockReachesTheAppLock();

private:
    QDBusConnection system() const { return QDBusConnection::systemBus(); }
    QDBusConnection session() const { return QDBusConnection::sessionBus(); }
    bool sendSessionSignal(const QString &path, const QString &name);
    bool sendLockedHint(bool locked);
    bool sendScreenSaver(const QString &path, const QString &interface, bool active);
    // Sends the session's Lock until the watcher has subscribed (its
    // question to logind is answered in the background), then Unlock.
    bool waitUntilSubscribed(SessionWatcher &watcher);

    QProcess m_bus;
    FakeLogind m_logind;
};

void TstSessionWatcher::initTestCase()
{
    // One private bus stands in for both: nothing reaches the machine's.
    m_bus.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    if (!m_bus.waitForReadyRead(5000))
        QSKIP("dbus-daemon could not start a bus here");
    const QByteArray address = m_bus.readLine().trimmed();
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", address);
    if (!system().isConnected() || !session().isConnected())
        QSKIP("the private bus does not answer");
    QVERIFY(system().registerService(login1));
    QVERIFY(system().registerObject(QStringLiteral("/org/freedesktop/login1"), &m_logind,
                                    QDBusConnection::ExportAllSlots));
    QVERIFY(session().registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
    QVERIFY(session().registerService(QStringLiteral("org.gnome.ScreenSaver")));
}

void TstSessionWatcher::cleanupTestCase()
{
    m_bus.kill();
    m_bus.waitForFinished(2000);
}

bool TstSessionWatcher::sendSessionSignal(const QString &path, const QString &name)
{
    return system().send(QDBusMessage::createSignal(path, sessionInterface, name));
}

bool TstSessionWatcher::sendLockedHint(bool locked)
{
    QDBusMessage changed = QDBusMessage::createSignal(ourSession, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("PropertiesChanged"));
    QVariantMap values;
    values.insert(QStringLiteral("LockedHint"), locked);
    changed << sessionInterface << values << QStringList();
    return system().send(changed);
}

bool TstSessionWatcher::sendScreenSaver(const QString &path, const QString &interface, bool active)
{
    QDBusMessage changed = QDBusMessage::createSignal(path, interface, QStringLiteral("ActiveChanged"));
    changed << active;
    return session().send(changed);
}

bool TstSessionWatcher::waitUntilSubscribed(SessionWatcher &watcher)
{
    for (int attempt = 0; attempt < 100 && !watcher.away(); ++attempt) {
        if (!sendSessionSignal(ourSession, QStringLiteral("Lock")))
            return false;
        if (QTest::qWaitFor([&] { return watcher.away(); }, 100))
            break;
    }
    if (!watcher.away())
        return false;
    sendSessionSignal(ourSession, QStringLiteral("Unlock"));
    return QTest::qWaitFor([&] { return !watcher.away(); }, 5000);
}

void TstSessionWatcher::sessionSignals_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("logind Lock and Unlock") << "logind";
    QTest::newRow("logind LockedHint") << "hint";
    QTest::newRow("freedesktop screen saver") << "/org/freedesktop/ScreenSaver";
    QTest::newRow("freedesktop screen saver at /ScreenSaver") << "/ScreenSaver";
    QTest::newRow("GNOME screen saver") << "/org/gnome/ScreenSaver";
}

void TstSessionWatcher::sessionSignals()
{
    QFETCH(QString, source);
    SessionWatcher watcher;
    QSignalSpy changes(&watcher, &SessionWatcher::awayChanged);
    watcher.start();
    QVERIFY(waitUntilSubscribed(watcher));
    QCOMPARE(m_logind.askedFor.last(), quint32(QCoreApplication::applicationPid()));
    changes.clear();

    auto send = [&](bool away) {
        if (source == "logind")
            return sendSessionSignal(ourSession, away ? QStringLiteral("Lock") : QStringLiteral("Unlock"));
        if (source == "hint")
            return sendLockedHint(away);
        const QString interface = source.startsWith(QStringLiteral("/org/gnome"))
                                      ? QStringLiteral("org.gnome.ScreenSaver")
                                      : QStringLiteral("org.freedesktop.ScreenSaver");
        return sendScreenSaver(source, interface, away);
    };
    QVERIFY(send(true));
    QTRY_VERIFY_WITH_TIMEOUT(watcher.away(), 5000);
    QVERIFY(send(false));
    QTRY_VERIFY_WITH_TIMEOUT(!watcher.away(), 5000);
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(0).at(0).toBool(), true);
    QCOMPARE(changes.at(1).at(0).toBool(), false);
}

// Only this process's own session counts: another session's lock (another
// seat, another user) leaves the window as it is.
void TstSessionWatcher::anotherSessionIsNotOurs()
{
    SessionWatcher watcher;
    watcher.start();
    QVERIFY(waitUntilSubscribed(watcher));
    QSignalSpy changes(&watcher, &SessionWatcher::awayChanged);
    // On one connection the bus keeps the order: when our own Lock has
    // arrived, the other session's two signals before it have too.
    QVERIFY(sendSessionSignal(otherSession, QStringLiteral("Lock")));
    QVERIFY(sendSessionSignal(otherSession, QStringLiteral("Unlock")));
    QVERIFY(sendSessionSignal(ourSession, QStringLiteral("Lock")));
    QTRY_VERIFY_WITH_TIMEOUT(watcher.away(), 5000);
    QCOMPARE(changes.count(), 1);
}

// The whole way: the session locks while the lock is on with
// "Immediately"; the window is locked before the user is back.
void TstSessionWatcher::sessionLockReachesTheAppLock()
{
    const Instant t0 = Instant::fromUtc(2025, 4, 1, 10, 0, 0);
    setClockForTesting([t0] { return t0; });
    TempLibrary lib;
    SettingsRepositorySqlite settings(*lib.db);
    await(settings.set("app_lock_enabled", "true"));
    await(settings.set("app_lock_timeout", "immediately"));
    FakeAuthenticator device;
    AppLockController controller(settings, device);
    await(controller.load());
    QCOMPARE(await(controller.unlock(AppLockTexts::unlockReason())), AuthOutcome::success);
    AppVisibilityListener listener(controller);

    SessionWatcher watcher;
    watcher.start();
    QVERIFY(waitUntilSubscribed(watcher));
    connect(&watcher, &SessionWatcher::awayChanged, &listener, &AppVisibilityListener::sessionAwayChanged);
    QVERIFY(!controller.isLocked());
    QVERIFY(sendScreenSaver(QStringLiteral("/org/gnome/ScreenSaver"), QStringLiteral("org.gnome.ScreenSaver"), true));
    QTRY_VERIFY_WITH_TIMEOUT(controller.isLocked(), 5000);
    QVERIFY(listener.isAway());
    QVERIFY(sendScreenSaver(QStringLiteral("/org/gnome/ScreenSaver"), QStringLiteral("org.gnome.ScreenSaver"), false));
    QTRY_VERIFY_WITH_TIMEOUT(!listener.isAway(), 5000);
    QVERIFY(controller.isLocked());
    setClockForTesting({});
}

QTEST_GUILESS_MAIN(TstSessionWatcher)
#include "tst_session_watcher.moc"
