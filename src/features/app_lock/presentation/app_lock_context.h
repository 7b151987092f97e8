#pragma once

#include "features/app_lock/application/app_lock_controller.h"
#include "features/app_lock/presentation/password_prompt_broker.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class DeviceAuthenticator;
class QJSEngine;
class QQmlEngine;

// What the app lock's screens use: the lock's state holder and the window's
// password prompt, through which the device authenticator asks for the
// owner's password. Handed to one QML engine by the composition root (see
// EngineContext); the controller is null until a library is open.
class AppLockContext : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(AppLockController *controller READ controller NOTIFY changed)
    Q_PROPERTY(PasswordPromptBroker *prompt READ prompt CONSTANT)
public:
    explicit AppLockContext(QObject *parent);
    ~AppLockContext() override;
    static AppLockContext *create(QQmlEngine *engine, QJSEngine *);

    AppLockController *controller() const { return m_controller; }
    PasswordPromptBroker *prompt() const { return m_prompt; }

    // The authenticator, when given, asks this context's prompt from now on;
    // the one it replaces stops asking it.
    void setServices(AppLockController *controller, DeviceAuthenticator *authenticator);

signals:
    void changed();

private:
    QPointer<AppLockController> m_controller;
    QPointer<DeviceAuthenticator> m_authenticator;
    PasswordPromptBroker *m_prompt = nullptr;
};
