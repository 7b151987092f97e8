/*
 * Turns Windows lock and unlock messages into awayChanged. watchWindow registers a window for the
 * messages, and start installs the application-wide filter that picks them out and calls
 * setLocked. The two may come in either order, but nothing is reported until both are done.
 */
#include "core/platform/session_watcher.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWindow>

#include <windows.h>
#include <wtsapi32.h>

// The window's session notifications: Windows sends WM_WTSSESSION_CHANGE to a
// window registered for them when the session is locked (Win+L, the lock
// after the screen saver or after idle time) and unlocked again.
class SessionNotifications : public QAbstractNativeEventFilter {
public:
    explicit SessionNotifications(SessionWatcher &watcher) : m_watcher(watcher) { }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "windows_generic_MSG" || !message)
            return false;
        const MSG *msg = static_cast<const MSG *>(message);
        if (msg->message != WM_WTSSESSION_CHANGE)
            return false;
        if (msg->wParam == WTS_SESSION_LOCK)
            m_watcher.setLocked(true);
        else if (msg->wParam == WTS_SESSION_UNLOCK)
            m_watcher.setLocked(false);
        // The message is only observed; normal handling goes on.
        return false;
    }

private:
    SessionWatcher &m_watcher;
};

SessionWatcher::SessionWatcher(QObject *parent) : QObject(parent) { }

SessionWatcher::~SessionWatcher()
{
    // winId() would create a native window where none exists, so handle() is checked first.
    // m_window is null once the window has been deleted.
    if (m_window && m_window->handle())
        WTSUnRegisterSessionNotification(reinterpret_cast<HWND>(m_window->winId()));
    // The filter refers back to this object, so it must leave the application before either is
    // destroyed.
    if (m_filter && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(m_filter.get());
}

void SessionWatcher::start()
{
    // A second call would replace the filter while the application still pointed to the old one.
    if (m_started)
        return;
    m_started = true;
    m_filter = std::make_unique<SessionNotifications>(*this);
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installNativeEventFilter(m_filter.get());
}

void SessionWatcher::watchWindow(QWindow *window)
{
    if (window == m_window)
        return;
    if (m_window && m_window->handle())
        WTSUnRegisterSessionNotification(reinterpret_cast<HWND>(m_window->winId()));
    m_window = window;
    // winId() creates the native window if needed, as registration takes a real HWND.
    if (window)
        WTSRegisterSessionNotification(reinterpret_cast<HWND>(window->winId()), NOTIFY_FOR_THIS_SESSION);
}

// The D-Bus sources are Linux's; these only keep the class whole.
void SessionWatcher::sessionLocked()
{
    setLocked(true);
}

void SessionWatcher::sessionUnlocked()
{
    setLocked(false);
}

void SessionWatcher::sessionPropertiesChanged(const QString &, const QVariantMap &, const QStringList &) { }

void SessionWatcher::screenSaverActiveChanged(bool active)
{
    setIdle(active);
}

void SessionWatcher::subscribeToSession(const QString &) { }

// Signals only when the combined state flips: locking while m_idle is already true emits nothing,
// and neither does unlocking until m_idle is false too.
void SessionWatcher::setLocked(bool locked)
{
    const bool before = away();
    m_locked = locked;
    if (away() != before)
        emit awayChanged(away());
}

void SessionWatcher::setIdle(bool idle)
{
    const bool before = away();
    m_idle = idle;
    if (away() != before)
        emit awayChanged(away());
}
