/*
 * Hands out one shared controller per scope key, so callers passing equal keys read and change the
 * same selection.
 */
#include "features/bulk_actions/application/selection_controllers.h"

SelectionController *SelectionControllers::forScope(const QString &scopeKey)
{
    auto it = m_controllers.constFind(scopeKey);
    if (it != m_controllers.constEnd())
        return it.value();
    auto *controller = new SelectionController(scopeKey, this);
    m_controllers.insert(scopeKey, controller);
    return controller;
}
