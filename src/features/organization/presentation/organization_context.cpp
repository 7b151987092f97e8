/*
 * Gives each QML engine its access to the suggestion service: create obtains the engine's instance
 * through EngineContext, and setSuggestions signals only when the service really differs.
 */
#include "features/organization/presentation/organization_context.h"

#include "core/context/engine_context.h"

OrganizationContext::OrganizationContext(QObject *parent) : QObject(parent) { }

OrganizationContext *OrganizationContext::create(QQmlEngine *engine, QJSEngine *)
{
    return EngineContext::obtain<OrganizationContext>(engine);
}

void OrganizationContext::setSuggestions(CategorySuggestionService *suggestions)
{
    if (suggestions == m_suggestions)
        return;
    m_suggestions = suggestions;
    emit changed();
}
