#pragma once

#include "core/theme/color_scheme.h"

#include <QRgb>

// The two themes: the tonal-spot scheme of one seed colour, light
// and dark. Which one shows follows the user's choice.
enum class AppTheme { Light, Dark };

struct AppThemes {
    static constexpr QRgb seedColor = 0xFF3B5BDB;
    // A theme switch animates this long, linearly.
    static constexpr int switchDurationMs = 200;

    static constexpr bool isDark(AppTheme theme) { return theme == AppTheme::Dark; }
    static ColorScheme scheme(AppTheme theme) { return ColorScheme::tonalSpot(QColor::fromRgb(seedColor), isDark(theme)); }
};
