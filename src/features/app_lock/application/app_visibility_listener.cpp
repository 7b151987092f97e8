#include "features/app_lock/application/app_visibility_listener.h"

#include "features/app_lock/application/app_lock_controller.h"

#include <QGuiApplication>

AppVisibilityListener::AppVisibilityListener(AppLockController &controller, QObject *parent)
    : QObject(parent), m_controller(controller)
{
}

void AppVisibilityListener::attachToApplication()
{
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this,
                &AppVisibilityListener::applicationStateChanged);
}

void AppVisibilityListener::watchWindow(QWindow *window)
{
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (window)
        connect(window, &QWindow::visibilityChanged, this, &AppVisibilityListener::windowVisibilityChanged);
}

void AppVisibilityListener::applicationStateChanged(Qt::ApplicationState state)
{
    // Inactive is the desktop's word for "another program has the focus":
    // the window may still be in view, but the user left it, and whoever
    // sits down at it next must not find the library open.
    m_applicationOut = state != Qt::ApplicationActive;
    update();
}

void AppVisibilityListener::windowVisibilityChanged(QWindow::Visibility visibility)
{
    m_windowOut = visibility == QWindow::Minimized || visibility == QWindow::Hidden;
    update();
}

void AppVisibilityListener::windowComingBack()
{
    m_windowOut = false;
    m_applicationOut = false;
    update();
}

void AppVisibilityListener::update()
{
    const bool hidden = m_windowOut || m_applicationOut;
    if (hidden == m_hidden)
        return;
    m_hidden = hidden;
    if (hidden)
        m_controller.appBackgrounded();
    else
        m_controller.appForegrounded();
}
