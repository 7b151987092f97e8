/*
 * Derives the warning and success groups by running a fixed seed through the tonal-spot scheme and
 * keeping its primary roles. Both lerp levels pass the same t down to lerpColor, which does the
 * arithmetic per channel.
 */
#include "core/theme/semantic_colors.h"

#include <algorithm>
#include <cmath>

QColor lerpColor(const QColor &a, const QColor &b, double t)
{
    // For x = 200 and y = 100, t = 0.25 gives 175, while t = 3 gives -100, which the clamp turns
    // into 0.
    const auto mix = [t](int x, int y) {
        return std::clamp(static_cast<int>(std::lround(x + (y - x) * t)), 0, 255);
    };
    const QRgb p = a.rgba();
    const QRgb q = b.rgba();
    return QColor::fromRgba(qRgba(mix(qRed(p), qRed(q)), mix(qGreen(p), qGreen(q)), mix(qBlue(p), qBlue(q)),
                                  mix(qAlpha(p), qAlpha(q))));
}

SemanticColorGroup SemanticColorGroup::fromScheme(const ColorScheme &scheme)
{
    SemanticColorGroup g;
    g.color = scheme.primary;
    g.onColor = scheme.onPrimary;
    // The colour and on-colour must be set first, as they are the fallbacks here. Each container
    // role is checked on its own.
    g.container = scheme.primaryContainer.isValid() ? scheme.primaryContainer : g.color;
    g.onContainer = scheme.onPrimaryContainer.isValid() ? scheme.onPrimaryContainer : g.onColor;
    return g;
}

SemanticColorGroup SemanticColorGroup::fromSeed(const QColor &seed, bool isDark)
{
    return fromScheme(ColorScheme::tonalSpot(seed, isDark));
}

SemanticColorGroup SemanticColorGroup::lerp(const SemanticColorGroup &a, const SemanticColorGroup &b, double t)
{
    return {lerpColor(a.color, b.color, t), lerpColor(a.onColor, b.onColor, t),
            lerpColor(a.container, b.container, t), lerpColor(a.onContainer, b.onContainer, t)};
}

AppSemanticColors AppSemanticColors::forBrightness(bool isDark)
{
    return {SemanticColorGroup::fromSeed(QColor::fromRgb(warningSeed), isDark),
            SemanticColorGroup::fromSeed(QColor::fromRgb(successSeed), isDark)};
}

AppSemanticColors AppSemanticColors::lerp(const AppSemanticColors &a, const AppSemanticColors &b, double t)
{
    return {SemanticColorGroup::lerp(a.warning, b.warning, t), SemanticColorGroup::lerp(a.success, b.success, t)};
}
