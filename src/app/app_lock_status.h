#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Whether the application is locked right now. The app lock feeds it; the
// router watches it to keep the lock screen in front while locked.
class AppLockStatus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the application")
    Q_PROPERTY(bool locked READ locked NOTIFY lockedChanged)
public:
    explicit AppLockStatus(QObject *parent = nullptr) : QObject(parent) {}
    bool locked() const { return m_locked; }
    void setLocked(bool locked)
    {
        if (locked == m_locked)
            return;
        m_locked = locked;
        emit lockedChanged();
    }
signals:
    void lockedChanged();

private:
    bool m_locked = false;
};
