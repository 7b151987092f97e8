#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Whether a captured link waits for the capture screen. The capture sources
// feed it; the router watches it to bring the capture screen forward.
class PendingCaptureStatus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the application")
    Q_PROPERTY(bool pending READ pending NOTIFY pendingChanged)
public:
    explicit PendingCaptureStatus(QObject *parent = nullptr) : QObject(parent) {}
    bool pending() const { return m_pending; }
    void setPending(bool pending)
    {
        if (pending == m_pending)
            return;
        m_pending = pending;
        emit pendingChanged();
    }
signals:
    void pendingChanged();

private:
    bool m_pending = false;
};
