#pragma once

#include "core/theme/color_scheme.h"

#include <QColor>

// The grouped look: the window background and the background of
// grouped rows and cards.
struct GroupedSurfaces {
    QColor groupedCanvas;    // surface-container-low (light), surface (dark)
    QColor groupedContainer; // surface-container-lowest (light), surface-container (dark)

    // Where the scheme lacks a role (an invalid colour), surface stands in.
    static GroupedSurfaces of(const ColorScheme &scheme);

    friend bool operator==(const GroupedSurfaces &, const GroupedSurfaces &) = default;
};
