/*
 * Derives a category's colours from its own colour and the current scheme, falling back to neutral
 * scheme colours when there is no valid one. The cache answers repeated requests and calls the
 * uncached computation on a miss.
 */
#include "core/theme/category_palette.h"

#include "core/utils/color_text.h"
#include "core/theme/grouped_surfaces.h"
#include "core/theme/hct.h"
#include "core/theme/semantic_colors.h"
#include "core/theme/tonal_palette.h"

#include <algorithm>

CategoryPalette CategoryPalette::neutral(const ColorScheme &scheme)
{
    return {scheme.surfaceContainerHigh, scheme.onSurfaceVariant, GroupedSurfaces::of(scheme).groupedCanvas};
}

CategoryPalette CategoryPalette::of(const std::optional<QColor> &color, const ColorScheme &scheme)
{
    if (!color || !color->isValid())
        return neutral(scheme);
    const Hct hct = Hct::fromArgb(color->rgb()); // rgb() is the opaque colour
    // Only chroma above the limit is lowered, so a greyish colour stays greyish.
    const TonalPalette palette(hct.hue(), std::min(hct.chroma(), maxChroma));
    const bool dark = scheme.isDark;
    CategoryPalette p;
    p.container = palette.color(dark ? 30 : 90);
    p.accent = palette.color(dark ? 80 : 40);
    // Needs p.accent, so the accent has to be set first.
    p.tint = lerpColor(GroupedSurfaces::of(scheme).groupedCanvas, p.accent,
                       dark ? darkTintOpacity : lightTintOpacity);
    return p;
}

CategoryPalette CategoryPalette::fromHex(QStringView text, const ColorScheme &scheme)
{
    return of(hexToColor(text), scheme);
}

CategoryPalette CategoryPaletteCache::of(const std::optional<QColor> &color, const ColorScheme &scheme)
{
    if (!color || !color->isValid())
        return CategoryPalette::neutral(scheme);
    // Packs the dark flag at bit 56, the RGB without alpha in bits 32 to 55 and the canvas with
    // alpha below. Dark #3B5BDB gives 0x013B5BDB as the upper half. Any further input to
    // CategoryPalette::of must join this key, or stale palettes are returned.
    const quint64 key = (quint64(scheme.isDark) << 56) | (quint64(color->rgb() & 0x00FFFFFFu) << 32)
        | quint64(GroupedSurfaces::of(scheme).groupedCanvas.rgba());
    if (const auto it = m_entries.constFind(key); it != m_entries.cend())
        return it.value();
    ++m_misses;
    const CategoryPalette palette = CategoryPalette::of(color, scheme);
    // The 128th entry still fits; the next new one empties the table and is left as its only
    // entry.
    if (m_entries.size() > capacity - 1)
        m_entries.clear();
    m_entries.insert(key, palette);
    return palette;
}

CategoryPalette CategoryPaletteCache::fromHex(QStringView text, const ColorScheme &scheme)
{
    return of(hexToColor(text), scheme);
}
