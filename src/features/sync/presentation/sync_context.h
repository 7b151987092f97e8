#pragma once

#include <QObject>
#include <QPointer>

#include "features/sync/application/sync_controller.h"

// What the sync controls use, handed to one QML engine by the composition
// root (see EngineContext). Empty until a library is open and again after it
// closed; `changed` tells that the controller was set or cleared.
class SyncContext : public QObject {
    Q_OBJECT
public:
    explicit SyncContext(QObject *parent) : QObject(parent) { }

    SyncController *controller() const { return m_controller; }
    void setController(SyncController *controller)
    {
        m_controller = controller;
        emit changed();
    }

signals:
    void changed();

private:
    QPointer<SyncController> m_controller;
};
