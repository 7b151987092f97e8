#pragma once

#include "features/app_lock/application/app_lock_controller.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

// The lock screen's two flags. A prompt asks the app lock to unlock with the
// reason "Unlock Quillbox"; while one runs, another does nothing. When the
// answer comes and the screen is still there, `failed` tells whether the
// owner could not be verified (a wrong password and a cancelled prompt
// alike) and `unavailable` whether the system had no way to verify them;
// either way the lock stays. Only a success lifts it, and the router takes
// the screen away.
class LockScreenController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool prompting READ prompting NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    // The last prompt found no way to verify the owner on this system; the
    // lock stays, and another try is offered.
    Q_PROPERTY(bool unavailable READ unavailable NOTIFY changed)
public:
    explicit LockScreenController(QObject *parent = nullptr);

    bool prompting() const { return m_prompting; }
    bool failed() const { return m_failed; }
    bool unavailable() const { return m_unavailable; }

    Q_INVOKABLE void prompt();

    void classBegin() override { }
    void componentComplete() override;

signals:
    void changed();
    // A prompt ended without unlocking.
    void promptFinished(bool failed);

private:
    static QCoro::Task<> run(QPointer<LockScreenController> self, QPointer<AppLockController> controller);
    void setFlags(bool prompting, bool failed, bool unavailable = false);

    QPointer<AppLockController> m_controller;
    bool m_prompting = false;
    bool m_failed = false;
    bool m_unavailable = false;
};
