#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringView>

// Every colour role of a Material 3 scheme (2021 colour spec), in the order
// the roles are listed by roleNames(). X(name) for each.
#define QUILLBOX_COLOR_ROLES(X)                                                                  \
    X(primary) X(onPrimary) X(primaryContainer) X(onPrimaryContainer) X(inversePrimary)          \
    X(secondary) X(onSecondary) X(secondaryContainer) X(onSecondaryContainer)                    \
    X(tertiary) X(onTertiary) X(tertiaryContainer) X(onTertiaryContainer)                        \
    X(error) X(onError) X(errorContainer) X(onErrorContainer)                                    \
    X(background) X(onBackground)                                                                \
    X(surface) X(onSurface) X(surfaceVariant) X(onSurfaceVariant)                                \
    X(surfaceDim) X(surfaceBright)                                                               \
    X(surfaceContainerLowest) X(surfaceContainerLow) X(surfaceContainer)                         \
    X(surfaceContainerHigh) X(surfaceContainerHighest)                                           \
    X(inverseSurface) X(inverseOnSurface) X(outline) X(outlineVariant)                           \
    X(shadow) X(scrim) X(surfaceTint)                                                            \
    X(primaryFixed) X(primaryFixedDim) X(onPrimaryFixed) X(onPrimaryFixedVariant)                \
    X(secondaryFixed) X(secondaryFixedDim) X(onSecondaryFixed) X(onSecondaryFixedVariant)        \
    X(tertiaryFixed) X(tertiaryFixedDim) X(onTertiaryFixed) X(onTertiaryFixedVariant)

// A Material 3 colour scheme: one colour per role. `tonalSpot` builds the
// standard "tonal spot" dynamic scheme from a seed colour (the scheme of
// the app's themes and semantic colour groups); contrast level 0 is the
// standard contrast, -1 reduced, 0.5 medium and 1 high.
struct ColorScheme {
#define QUILLBOX_DECLARE_ROLE(name) QColor name;
    QUILLBOX_COLOR_ROLES(QUILLBOX_DECLARE_ROLE)
#undef QUILLBOX_DECLARE_ROLE

    bool isDark = false;
    QColor seed;
    double contrastLevel = 0.0;

    static ColorScheme tonalSpot(const QColor &seed, bool isDark, double contrastLevel = 0.0);

    // The colour of a role by its name as listed in roleNames() (e.g.
    // "onPrimaryContainer"); an invalid QColor for an unknown name.
    QColor role(QStringView name) const;
    static const QList<QString> &roleNames();

    friend bool operator==(const ColorScheme &, const ColorScheme &) = default;
};
