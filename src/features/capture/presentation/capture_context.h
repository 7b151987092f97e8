#pragma once

#include "features/capture/application/pending_capture_controller.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Where a link dropped on the window waits for the capture screen.
// Handed to one QML engine by the composition root (see EngineContext); null
// until a library is open and again after it closed.
class CaptureContext : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(PendingCaptureController *pendingCapture READ pendingCapture NOTIFY changed)
public:
    explicit CaptureContext(QObject *parent);
    static CaptureContext *create(QQmlEngine *engine, QJSEngine *);

    PendingCaptureController *pendingCapture() const { return m_pendingCapture; }
    void setPendingCapture(PendingCaptureController *pendingCapture);

signals:
    void changed();

private:
    QPointer<PendingCaptureController> m_pendingCapture;
};
