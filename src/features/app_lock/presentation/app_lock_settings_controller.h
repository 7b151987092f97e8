#pragma once

#include "features/app_lock/application/app_lock_controller.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class UiLanguage;

// The "Security" section of the settings screen. It is shown only once the
// lock state is loaded and the device is known to verify its owner, so a
// device that cannot never offers a lock nobody could open. The switch shows
// the lock's stored state: it changes only after a successful verification,
// both ways; any other outcome shows a warning and leaves it as it was.
class AppLockSettingsController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool lockEnabled READ lockEnabled NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(int timeoutIndex READ timeoutIndex NOTIFY changed)
    Q_PROPERTY(QString timeoutLabel READ timeoutLabel NOTIFY changed)
    Q_PROPERTY(QStringList timeoutLabels READ timeoutLabels NOTIFY changed)
public:
    explicit AppLockSettingsController(QObject *parent = nullptr);

    bool shown() const;
    bool lockEnabled() const;
    bool busy() const { return m_busy; }
    int timeoutIndex() const;
    QString timeoutLabel() const;
    // "Immediately", "1 minute", "5 minutes", "15 minutes", in this order.
    QStringList timeoutLabels() const;

    // The switch was toggled to `on`: verifies, then changes the lock. Does
    // nothing while a verification of this section runs.
    Q_INVOKABLE void requestEnabled(bool on);
    Q_INVOKABLE void chooseTimeout(int index);

    void classBegin() override { }
    void componentComplete() override;

signals:
    void changed();
    // The verification did not succeed; `message` is the warning shown.
    void refused(const QString &message);

private:
    void attach(AppLockController *controller);
    void setBusy(bool busy);
    static QCoro::Task<> runToggle(QPointer<AppLockSettingsController> self, QPointer<AppLockController> controller,
                                   bool on);
    static QCoro::Task<> runTimeout(QPointer<AppLockController> controller, LockTimeout timeout);

    QPointer<AppLockController> m_controller;
    QMetaObject::Connection m_stateConnection;
    bool m_busy = false;
};
