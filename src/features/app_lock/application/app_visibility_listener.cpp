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
    switch (state) {
    case Qt::ApplicationHidden:
    case Qt::ApplicationSuspended:
        setHidden(true);
        break;
    case Qt::ApplicationActive:
        setHidden(false);
        break;
    case Qt::ApplicationInactive:
        // Another window has the focus; the application is still in sight.
        break;
    }
}

void AppVisibilityListener::windowVisibilityChanged(QWindow::Visibility visibility)
{
    setHidden(visibility == QWindow::Minimized || visibility == QWindow::Hidden);
}

void AppVisibilityListener::setHidden(bool hidden)
{
    if (hidden == m_hidden)
        return;
    m_hidden = hidden;
    if (hidden)
        m_controller.appBackgrounded();
    else
        m_controller.appForegrounded();
}
