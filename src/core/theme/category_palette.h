#pragma once

#include "core/theme/color_scheme.h"

#include <QColor>
#include <QHash>
#include <QStringView>
#include <optional>

// The three colours one category is drawn in.
struct CategoryPalette {
    QColor container; // soft background: tone 90 (light), 30 (dark)
    QColor accent;    // foreground, glyph, emphasis: tone 40 (light), 80 (dark)
    QColor tint;      // the accent at 10 % (light) / 12 % (dark) over the grouped canvas

    static constexpr double maxChroma = 48.0;
    static constexpr double lightTintOpacity = 0.10;
    static constexpr double darkTintOpacity = 0.12;

    // Container surface-container-high, accent on-surface-variant, tint the
    // grouped canvas.
    static CategoryPalette neutral(const ColorScheme &scheme);
    // No colour gives the neutral palette; otherwise the colour made opaque,
    // its HCT chroma limited to 48, and the tones above from the tonal
    // palette of its hue and that chroma. Uncached: see CategoryPaletteCache.
    static CategoryPalette of(const std::optional<QColor> &color, const ColorScheme &scheme);
    // A category's stored colour text (hexToColor); a missing or unparsable
    // text gives the neutral palette, and nothing is reported.
    static CategoryPalette fromHex(QStringView text, const ColorScheme &scheme);

    friend bool operator==(const CategoryPalette &, const CategoryPalette &) = default;
};

// CategoryPalette::of / fromHex with the cache rule: results are
// kept by (opaque colour, dark or light, grouped-canvas colour); the cache
// holds at most 128 entries and is emptied completely when an insertion finds
// more than 127. One instance lives for the whole run (the theme object that
// QML sees owns it); it is not thread-safe, use it from the interface thread.
class CategoryPaletteCache {
public:
    static constexpr int capacity = 128;

    CategoryPalette of(const std::optional<QColor> &color, const ColorScheme &scheme);
    CategoryPalette fromHex(QStringView text, const ColorScheme &scheme);

    int size() const { return static_cast<int>(m_entries.size()); }
    // How many palettes were computed rather than found (tests, benchmarks).
    int misses() const { return m_misses; }
    void clear() { m_entries.clear(); }

private:
    QHash<quint64, CategoryPalette> m_entries;
    int m_misses = 0;
};
