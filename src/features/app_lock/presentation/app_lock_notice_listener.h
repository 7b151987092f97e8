#pragma once

#include "features/app_lock/application/app_lock_controller.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Placed around the shell's content: whenever the app lock's state carries a
// notice, shows it in the window's snackbar (warning tone, 8 seconds) and
// acknowledges it, so each notice is shown once, over whichever screen is
// visible. A notice raised before the listener exists (the lock was turned
// off on the lock screen, before the shell was built) is shown as soon as the
// listener gets its controller.
class AppLockNoticeListener : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppLockController *controller READ controller WRITE setController NOTIFY controllerChanged)
public:
    static constexpr int noticeDurationMs = 8000;

    explicit AppLockNoticeListener(QQuickItem *parent = nullptr);

    AppLockController *controller() const { return m_controller; }
    void setController(AppLockController *controller);

signals:
    void controllerChanged();

private:
    void showPendingNotice();

    QPointer<AppLockController> m_controller;
    QMetaObject::Connection m_connection;
};
