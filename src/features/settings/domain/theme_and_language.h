#pragma once

#include <QString>
#include <optional>

enum class ThemeMode { Light, Dark, System };
// None: follow the device language.
enum class AppLanguage { English, Arabic, None };

// Only the exact stored texts count; anything else means "follow the system".
inline ThemeMode themeModeFromSetting(const std::optional<QString> &v)
{
    if (v == QStringLiteral("light"))
        return ThemeMode::Light;
    if (v == QStringLiteral("dark"))
        return ThemeMode::Dark;
    return ThemeMode::System;
}

inline AppLanguage languageFromSetting(const std::optional<QString> &v)
{
    if (v == QStringLiteral("en"))
        return AppLanguage::English;
    if (v == QStringLiteral("ar"))
        return AppLanguage::Arabic;
    return AppLanguage::None;
}
