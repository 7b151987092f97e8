/*
 * Tracks whether the user's session is locked or its screen saver is running, and emits
 * awayChanged when the combined result of away() flips. start() subscribes to the screen savers on
 * the session bus, then asks logind on the system bus for this process's session, whose path
 * subscribeToSession needs for the lock signals. The D-Bus slots all end in setLocked or setIdle,
 * the two places that compare away() before and after a change. Both logind lookups are
 * asynchronous, so start() returns before those subscriptions exist.
 */
#include "core/platform/session_watcher.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {
const QString login1Service = QStringLiteral("org.freedesktop.login1");
const QString login1Path = QStringLiteral("/org/freedesktop/login1");
const QString login1Manager = QStringLiteral("org.freedesktop.login1.Manager");
const QString login1Session = QStringLiteral("org.freedesktop.login1.Session");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

struct ScreenSaver {
    const char *service;
    const char *path;
    const char *interface;
};
// Where the desktops serve their screen saver.
constexpr ScreenSaver screenSavers[] = {
    {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver"},
    {"org.freedesktop.ScreenSaver", "/ScreenSaver", "org.freedesktop.ScreenSaver"},
    {"org.gnome.ScreenSaver", "/org/gnome/ScreenSaver", "org.gnome.ScreenSaver"},
};
} // namespace

SessionWatcher::SessionWatcher(QObject *parent) : QObject(parent) { }

SessionWatcher::~SessionWatcher() = default;

void SessionWatcher::watchWindow(QWindow *window)
{
    m_window = window;
}

void SessionWatcher::start()
{
    // A second call would repeat every subscription, and each signal would then reach its slot
    // twice.
    if (m_started)
        return;
    m_started = true;

    QDBusConnection session = QDBusConnection::sessionBus();
    if (session.isConnected()) {
        // All three addresses are subscribed without asking which one exists. If a desktop signals
        // on two of them, the second setIdle brings the same value and changes nothing.
        for (const ScreenSaver &s : screenSavers)
            session.connect(QString::fromLatin1(s.service), QString::fromLatin1(s.path),
                            QString::fromLatin1(s.interface), QStringLiteral("ActiveChanged"), this,
                            SLOT(screenSaverActiveChanged(bool)));
    }

    // logind's signals come from the object of this process's own session,
    // so its path is asked for first.
    QDBusConnection system = QDBusConnection::systemBus();
    // Without a system bus the screen saver subscriptions above still work; only the logind part
    // is left out.
    if (!system.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(login1Service, login1Path, login1Manager,
                                                       QStringLiteral("GetSessionByPID"));
    // logind's method takes an unsigned 32-bit number, while applicationPid() returns a 64-bit one
    // that would go out under a different D-Bus type and fail to match.
    call << quint32(QCoreApplication::applicationPid());
    // Parenting the watcher to this object ends the lookup with it; otherwise deleteLater in the
    // handler frees it, whether the call succeeded, failed or ran into the 5 second limit.
    auto *watcher = new QDBusPendingCallWatcher(system.asyncCall(call, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        if (!reply.isError()) {
            subscribeToSession(reply.value().path());
            return;
        }
        // A process started outside the session's process tree (a terminal
        // multiplexer, a user service) still belongs to the user's session.
        const QString id = qEnvironmentVariable("XDG_SESSION_ID");
        if (id.isEmpty())
            return;
        QDBusMessage byId = QDBusMessage::createMethodCall(login1Service, login1Path, login1Manager,
                                                           QStringLiteral("GetSession"));
        byId << id;
        // The second lookup starts only after the first has failed, so at most one of them leads
        // to subscribeToSession.
        auto *second = new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(byId, 5000), this);
        connect(second, &QDBusPendingCallWatcher::finished, this, [this, second] {
            second->deleteLater();
            const QDBusPendingReply<QDBusObjectPath> answer = *second;
            if (!answer.isError())
                subscribeToSession(answer.value().path());
        });
    });
}

void SessionWatcher::subscribeToSession(const QString &path)
{
    if (path.isEmpty())
        return;
    QDBusConnection system = QDBusConnection::systemBus();
    system.connect(login1Service, path, login1Session, QStringLiteral("Lock"), this, SLOT(sessionLocked()));
    system.connect(login1Service, path, login1Session, QStringLiteral("Unlock"), this, SLOT(sessionUnlocked()));
    // Lock and Unlock are requests sent to the session, while a PropertiesChanged signal can carry
    // its LockedHint. Both feed setLocked, so hearing of one lock twice is harmless.
    system.connect(login1Service, path, propertiesInterface, QStringLiteral("PropertiesChanged"), this,
                   SLOT(sessionPropertiesChanged(QString, QVariantMap, QStringList)));
}

void SessionWatcher::sessionLocked()
{
    setLocked(true);
}

void SessionWatcher::sessionUnlocked()
{
    setLocked(false);
}

void SessionWatcher::sessionPropertiesChanged(const QString &interface, const QVariantMap &changed,
                                              const QStringList &)
{
    // PropertiesChanged names the interface whose properties changed, and one object can serve
    // several, so others are dropped here.
    if (interface != login1Session)
        return;
    const auto it = changed.constFind(QStringLiteral("LockedHint"));
    // The type is checked because toBool() would also convert numbers and strings. A missing or
    // non-boolean hint leaves the lock state as it was.
    if (it != changed.constEnd() && it->metaType() == QMetaType::fromType<bool>())
        setLocked(it->toBool());
}

void SessionWatcher::screenSaverActiveChanged(bool active)
{
    setIdle(active);
}

void SessionWatcher::setLocked(bool locked)
{
    // away() has to be read before m_locked is written, or the comparison below would find no
    // difference. The signal goes out after the write, so a listener that calls away() gets the
    // new state.
    const bool before = away();
    m_locked = locked;
    if (away() != before)
        emit awayChanged(away());
}

void SessionWatcher::setIdle(bool idle)
{
    // Same order as in setLocked. If the lock state alone already decides away(), a screen saver
    // starting or stopping sends no signal.
    const bool before = away();
    m_idle = idle;
    if (away() != before)
        emit awayChanged(away());
}
