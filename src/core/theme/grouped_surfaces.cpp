/*
 * Picks the canvas and container roles by brightness; an invalid role becomes surface, even if
 * that is itself invalid.
 */
#include "core/theme/grouped_surfaces.h"

GroupedSurfaces GroupedSurfaces::of(const ColorScheme &scheme)
{
    const auto orSurface = [&scheme](const QColor &c) { return c.isValid() ? c : scheme.surface; };
    if (scheme.isDark)
        return {orSurface(scheme.surface), orSurface(scheme.surfaceContainer)};
    return {orSurface(scheme.surfaceContainerLow), orSurface(scheme.surfaceContainerLowest)};
}
