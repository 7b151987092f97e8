/*
 * Holds the capture services for one QML engine: setServices() swaps the whole set, then changed()
 * makes bindings read them again.
 */
#include "features/capture/presentation/capture_context.h"

#include "core/context/engine_context.h"

CaptureContext::CaptureContext(QObject *parent) : QObject(parent) { }

CaptureContext *CaptureContext::create(QQmlEngine *engine, QJSEngine *)
{
    return EngineContext::obtain<CaptureContext>(engine);
}

void CaptureContext::setServices(const Services &services)
{
    m_services = services;
    emit changed();
}
