/*
 * Holds the view preferences controller for QML and emits changed when a different pointer is set,
 * so setting the same one again does not re-evaluate bindings.
 */
#include "features/view_preferences/presentation/view_preferences_context.h"

#include "core/context/engine_context.h"

ViewPreferencesContext::ViewPreferencesContext(QObject *parent) : QObject(parent) { }

ViewPreferencesContext *ViewPreferencesContext::create(QQmlEngine *engine, QJSEngine *)
{
    return EngineContext::obtain<ViewPreferencesContext>(engine);
}

void ViewPreferencesContext::setController(ViewPreferencesController *controller)
{
    if (controller == m_controller)
        return;
    m_controller = controller;
    emit changed();
}
