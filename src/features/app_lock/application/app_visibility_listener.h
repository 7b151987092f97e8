#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

class AppLockController;

// Tells the app lock when the application goes out of sight and comes back.
// Out of sight: the main window is minimised or hidden, or the application
// lost the activation as the desktop reports it (hidden, suspended, or no
// window of it active any more: the user went to another program). Back:
// the window is shown and the application active again. Only the changes
// between the two are passed on, so the hidden-since instant is the first
// moment the application went out of sight.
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
    // The window is about to be brought back (a second start asked for it):
    // the lock decides before the window shows anything again.
    void windowComingBack();

private:
    void update();

    AppLockController &m_controller;
    QPointer<QWindow> m_window;
    bool m_windowOut = false;
    bool m_applicationOut = false;
    bool m_hidden = false;
};
