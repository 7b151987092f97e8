#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>

class AppLockController;

// Tells the app lock when the library goes out of the user's sight and comes
// back. Out of sight: the main window is minimised or hidden, the desktop
// reports the application hidden or suspended, or the desktop session is
// locked or idle (its screen saver is on). Another program taking the focus
// while Quillbox stays on screen is not leaving: the user is still at the
// desk, copying an address from the browser. Back: none of these holds any
// more. Only the changes between the two are passed on, so the hidden-since
// instant is the first moment the application went out of sight.
//
// While out of sight the lock engages as soon as the chosen time has passed
// (at once with "Immediately"), so the window comes back already locked.
class AppVisibilityListener : public QObject {
    Q_OBJECT
public:
    explicit AppVisibilityListener(AppLockController &controller, QObject *parent = nullptr);

    // Follows the application's state notifications (needs a QGuiApplication).
    void attachToApplication();
    // Follows a window's visibility as well; the window is not owned.
    void watchWindow(QWindow *window);

    void applicationStateChanged(Qt::ApplicationState state);
    void windowVisibilityChanged(QWindow::Visibility visibility);
    // The desktop session was locked or went idle (true), or is back (false).
    void sessionAwayChanged(bool away);
    // The window is about to be brought back (a second start asked for it):
    // the lock decides before the window shows anything again.
    void windowComingBack();
    // Whether the library is out of sight now.
    bool isAway() const { return m_hidden; }
    // Locks when the time away has reached the timeout (what the timer runs
    // while away); public for tests that let time pass on their own clock.
    void checkTimeAway();

private:
    void update();

    AppLockController &m_controller;
    QPointer<QWindow> m_window;
    QTimer m_awayTimer;
    bool m_windowOut = false;
    bool m_applicationOut = false;
    bool m_sessionOut = false;
    bool m_hidden = false;
};
