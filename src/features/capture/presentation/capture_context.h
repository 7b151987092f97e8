#pragma once

#include "features/capture/application/pending_capture_controller.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class CategoryService;
class LinkService;
class MetadataService;
class QJSEngine;
class QQmlEngine;

// What the capture screen and the drop zone use, handed to one QML engine by
// the composition root (see EngineContext). Empty until a library is open and
// again after it closed; `changed` tells that the services were set or cleared.
class CaptureContext : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Where a link dropped on the window waits for the capture screen.
    Q_PROPERTY(PendingCaptureController *pendingCapture READ pendingCapture NOTIFY changed)
public:
    struct Services {
        PendingCaptureController *pendingCapture = nullptr;
        MetadataService *metadata = nullptr;
        LinkService *links = nullptr;
        CategoryService *categories = nullptr;
    };

    explicit CaptureContext(QObject *parent);
    static CaptureContext *create(QQmlEngine *engine, QJSEngine *);

    PendingCaptureController *pendingCapture() const { return m_services.pendingCapture; }
    const Services &services() const { return m_services; }
    bool ready() const { return m_services.pendingCapture && m_services.links; }
    void setServices(const Services &services);

signals:
    void changed();

private:
    Services m_services;
};
