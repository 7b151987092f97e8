#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QWindow>

#include <memory>

class QAbstractNativeEventFilter;

// Tells when the desktop session is out of the user's hands: its screen is
// locked, or the desktop went idle and started its screen saver. The app
// lock counts that time as time away, as it does a minimised window.
//
// On Linux two sources, both over D-Bus and both optional:
// - logind (org.freedesktop.login1 on the system bus): the session's Lock and
//   Unlock signals, which `loginctl lock-session` and the desktops' lock
//   actions send, and its LockedHint property, which the screen locker sets;
// - the screen saver on the session bus: org.freedesktop.ScreenSaver (KDE,
//   Xfce; at /ScreenSaver or /org/freedesktop/ScreenSaver) and
//   org.gnome.ScreenSaver, whose ActiveChanged(true) says the session went
//   idle or locked, and ActiveChanged(false) that the user is back.
// A desktop that has neither simply never reports anything.
//
// On Windows (session_watcher.cpp in windows/): the window's session
// notifications (WTSRegisterSessionNotification), lock and unlock; Windows
// tells programs of no idle time of its own, so idle shows as the lock it
// leads to.
class SessionWatcher : public QObject {
    Q_OBJECT
public:
    explicit SessionWatcher(QObject *parent = nullptr);
    ~SessionWatcher() override;

    // Subscribes without waiting for any answer; changes arrive as awayChanged.
    void start();
    // The window whose session notifications to follow (Windows needs one;
    // Linux ignores it). Not owned.
    void watchWindow(QWindow *window);

    // Locked or idle, as last reported.
    bool away() const { return m_locked || m_idle; }

signals:
    void awayChanged(bool away);

private slots:
    void sessionLocked();
    void sessionUnlocked();
    void sessionPropertiesChanged(const QString &interface, const QVariantMap &changed, const QStringList &invalidated);
    void screenSaverActiveChanged(bool active);

private:
    void subscribeToSession(const QString &path);
    void setLocked(bool locked);
    void setIdle(bool idle);

    bool m_locked = false;
    bool m_idle = false;
    bool m_started = false;
    // Windows: receives the window's session notifications.
    std::unique_ptr<QAbstractNativeEventFilter> m_filter;
    QPointer<QWindow> m_window;
    friend class SessionNotifications;
};
