/*
 * Keeps the theme mode in force. Stored text and user choices both end in apply, which signals
 * real changes only, while m_choice does the reading and writing and drops a stored value that a
 * choice has overtaken.
 */
#include "features/settings/application/theme_mode_controller.h"

#include "features/settings/domain/settings_keys.h"


ThemeModeController::ThemeModeController(SettingsRepository &settings, ThemeMode initial, QObject *parent)
    : QObject(parent), m_choice(settings, SettingsKeys::themeMode), m_mode(initial)
{
    load();
}

QString ThemeModeController::text(ThemeMode mode)
{
    switch (mode) {
    case ThemeMode::Light:
        return QStringLiteral("light");
    case ThemeMode::Dark:
        return QStringLiteral("dark");
    case ThemeMode::System:
        break;
    }
    return QStringLiteral("system");
}

void ThemeModeController::apply(ThemeMode mode)
{
    // With Dark from start-up, a stored "dark" ends here and bindings are not run again.
    if (mode == m_mode)
        return;
    m_mode = mode;
    emit modeChanged();
}

QCoro::Task<> ThemeModeController::reload()
{
    auto loading = m_choice.reload(this, [this](const std::optional<QString> &stored) { apply(themeModeFromSetting(stored)); },
                                   [this] { emit loadedChanged(); });
    co_await loading;
}

// The stored theme; a failed read keeps what start-up handed over.
QCoro::Task<> ThemeModeController::load()
{
    auto loading = m_choice.load(this, [this](const std::optional<QString> &stored) { apply(themeModeFromSetting(stored)); },
                                 [this] { emit loadedChanged(); });
    co_await loading;
}

void ThemeModeController::setThemeMode(ThemeMode mode)
{
    apply(mode);
    m_choice.choose(text(mode));
}

void ThemeModeController::setThemeMode(const QString &mode)
{
    // The text is parsed before it is stored, so an unknown word such as "blue" becomes System and
    // is written as "system".
    setThemeMode(themeModeFromSetting(mode));
}
