#pragma once

#include "core/theme/color_scheme.h"

#include <QColor>
#include <QRgb>

// One group of meaningful colours: the four primary roles of the tonal-spot
// scheme of the group's own seed.
struct SemanticColorGroup {
    QColor color;       // primary
    QColor onColor;     // on primary
    QColor container;   // primary container; the colour where a scheme lacks it
    QColor onContainer; // on primary container; the on-colour where a scheme lacks it

    static SemanticColorGroup fromScheme(const ColorScheme &scheme);
    static SemanticColorGroup fromSeed(const QColor &seed, bool isDark);
    // Colour by colour, t = 0 gives a and t = 1 gives b (theme transitions).
    static SemanticColorGroup lerp(const SemanticColorGroup &a, const SemanticColorGroup &b, double t);

    friend bool operator==(const SemanticColorGroup &, const SemanticColorGroup &) = default;
};

// Warning marks what needs attention (warning messages and banners); success
// marks completed actions. Errors use the theme's own error roles.
struct AppSemanticColors {
    static constexpr QRgb warningSeed = 0xFFB25E00;
    static constexpr QRgb successSeed = 0xFF2E7D32;

    SemanticColorGroup warning;
    SemanticColorGroup success;

    static AppSemanticColors forBrightness(bool isDark);
    static AppSemanticColors lerp(const AppSemanticColors &a, const AppSemanticColors &b, double t);

    friend bool operator==(const AppSemanticColors &, const AppSemanticColors &) = default;
};

// Channel by channel (alpha included) in sRGB, rounded; t outside 0..1
// extrapolates and clamps.
QColor lerpColor(const QColor &a, const QColor &b, double t);
