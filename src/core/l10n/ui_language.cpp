/*
 * Holds one engine's language code and emits changed() only when the code differs, so that
 * bindings to both properties update together.
 */
#include "core/l10n/ui_language.h"

#include "core/context/engine_context.h"

UiLanguage::UiLanguage(QObject *parent) : QObject(parent) { }

UiLanguage *UiLanguage::create(QQmlEngine *engine, QJSEngine *)
{
    return EngineContext::obtain<UiLanguage>(engine);
}

void UiLanguage::setLanguage(const QString &code)
{
    if (code == m_language)
        return;
    m_language = code;
    emit changed();
}
