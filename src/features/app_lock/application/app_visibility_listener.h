#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

class AppLockController;

// Tells the app lock when the application is hidden and shown again: the
// application state (hidden or suspended versus active) and the main
// window's visibility (minimised or hidden versus shown). Repeated notices
// of the same kind are passed on once, so the hidden-since instant is the
// first moment the application went out of sight.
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

private:
    void setHidden(bool hidden);

    AppLockController &m_controller;
    QPointer<QWindow> m_window;
    bool m_hidden = false;
};
