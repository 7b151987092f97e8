/*
 * Holds the objects one engine's settings screen binds to; setters replace pointers first and
 * signal afterwards.
 */
#include "features/settings/presentation/settings_context.h"

#include "core/context/engine_context.h"

SettingsContext::SettingsContext(QObject *parent) : QObject(parent) { }

SettingsContext *SettingsContext::create(QQmlEngine *engine, QJSEngine *)
{
    return EngineContext::obtain<SettingsContext>(engine);
}

void SettingsContext::setServices(ThemeModeController *themeMode, LocaleController *locale, UrlLauncher *urlLauncher)
{
    m_themeMode = themeMode;
    m_locale = locale;
    m_urlLauncher = urlLauncher;
    // Emitted once after all three assignments, so no binding sees a new theme holder beside an
    // old language holder.
    emit changed();
}

void SettingsContext::setDensity(ListDensityController *density)
{
    m_density = density;
    emit changed();
}
