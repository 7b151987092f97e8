/*
 * Holds the theme mode, starting from the value given at construction and replacing it once the
 * stored one has been read. Both load and setThemeMode change it through apply, so modeChanged
 * fires only on a real change. A choice takes effect before its write begins, and m_chosen keeps a
 * slower read from undoing it.
 */
#include "features/settings/application/theme_mode_controller.h"

#include "features/settings/domain/settings_keys.h"

#include <QPointer>

ThemeModeController::ThemeModeController(SettingsRepository &settings, ThemeMode initial, QObject *parent)
    : QObject(parent), m_settings(settings), m_mode(initial)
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
    if (mode == m_mode)
        return;
    m_mode = mode;
    emit modeChanged();
}

QCoro::Task<> ThemeModeController::reload()
{
    // Without this reset, a choice made earlier in the run would make load ignore the stored
    // value.
    m_chosen = false;
    auto loading = load();
    co_await loading;
}

QCoro::Task<> ThemeModeController::load()
{
    // Guards the code after the await, on the failure path too, since the controller can be gone
    // by then.
    QPointer<ThemeModeController> self(this);
    std::optional<QString> stored;
    try {
        const QString key = SettingsKeys::themeMode;
        auto read = m_settings.get(key);
        stored = co_await read;
    } catch (...) {
        // Unreadable: keep what start-up handed over.
        if (self) {
            m_loaded = true;
            emit loadedChanged();
        }
        co_return;
    }
    if (!self)
        co_return;
    // A choice made while the read was under way wins over the older value.
    if (!m_chosen)
        apply(themeModeFromSetting(stored));
    m_loaded = true;
    emit loadedChanged();
}

void ThemeModeController::setThemeMode(ThemeMode mode)
{
    // Set before anything else, so a read still under way sees it when it resumes.
    m_chosen = true;
    apply(mode);
    store(mode);
}

void ThemeModeController::setThemeMode(const QString &mode)
{
    setThemeMode(themeModeFromSetting(mode));
}

QCoro::Task<> ThemeModeController::store(ThemeMode mode)
{
    // Nothing of the controller is used after the await, so no guard pointer is needed here as in
    // load.
    try {
        const QString key = SettingsKeys::themeMode;
        const QString value = text(mode);
        auto write = m_settings.set(key, value);
        co_await write;
    } catch (...) {
        // The window keeps the chosen theme for the rest of the run.
    }
}
