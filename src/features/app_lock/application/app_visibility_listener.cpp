/*
 * Folds three sources of absence (window, application and desktop session) into one hidden flag
 * and passes only the changes of that flag to the lock controller. The handlers store what they
 * were told and then call update. While hidden, a single-shot timer repeats the controller's check
 * after the wait it returned, until it returns none.
 */
#include "features/app_lock/application/app_visibility_listener.h"

#include "features/app_lock/application/app_lock_controller.h"

#include <QGuiApplication>

#include <limits>

AppVisibilityListener::AppVisibilityListener(AppLockController &controller, QObject *parent)
    : QObject(parent), m_controller(controller)
{
    m_awayTimer.setSingleShot(true);
    // The timer only says when to look again; the clock decides.
    m_awayTimer.setTimerType(Qt::CoarseTimer);
    connect(&m_awayTimer, &QTimer::timeout, this, &AppVisibilityListener::checkTimeAway);
}

void AppVisibilityListener::attachToApplication()
{
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this,
                &AppVisibilityListener::applicationStateChanged);
}

void AppVisibilityListener::watchWindow(QWindow *window)
{
    // Without this, a window watched earlier would go on writing the same flag as the new one.
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (window)
        connect(window, &QWindow::visibilityChanged, this, &AppVisibilityListener::windowVisibilityChanged);
}

void AppVisibilityListener::applicationStateChanged(Qt::ApplicationState state)
{
    // Inactive only means that another window has the focus; the user is
    // still in front of Quillbox. Hidden and suspended are the platform's
    // word for "no longer on screen".
    m_applicationOut = state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended;
    update();
}

void AppVisibilityListener::windowVisibilityChanged(QWindow::Visibility visibility)
{
    m_windowOut = visibility == QWindow::Minimized || visibility == QWindow::Hidden;
    update();
}

void AppVisibilityListener::sessionAwayChanged(bool away)
{
    m_sessionOut = away;
    update();
}

void AppVisibilityListener::windowComingBack()
{
    // The session flag stays as it is: while the desktop session is still away, the absence goes
    // on.
    m_windowOut = false;
    m_applicationOut = false;
    update();
}

void AppVisibilityListener::checkTimeAway()
{
    m_awayTimer.stop();
    if (!m_hidden)
        return;
    // A wait too long for an int is cut to the largest one; the timer then fires early and the
    // check simply asks again.
    if (const std::optional<qint64> wait = m_controller.lockIfAwayLongEnough())
        m_awayTimer.start(int(std::min<qint64>(*wait, std::numeric_limits<int>::max())));
}

void AppVisibilityListener::update()
{
    const bool hidden = m_windowOut || m_applicationOut || m_sessionOut;
    if (hidden == m_hidden)
        return;
    // Set before checkTimeAway, which returns at once while this is false. appBackgrounded has to
    // precede it too, since the check measures from the instant recorded there.
    m_hidden = hidden;
    if (hidden) {
        m_controller.appBackgrounded();
        checkTimeAway();
    } else {
        m_awayTimer.stop();
        m_controller.appForegrounded();
    }
}
