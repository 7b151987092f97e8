#pragma once

#include <QRectF>
#include <QSizeF>
#include <optional>

// Insets of the window's safe area (logical pixels).
struct SafeInsets {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// Measures of the main content column.
namespace ListMetrics {
// Side padding for a column of `available` width: the larger of
// (16 + wider side inset) and (available - 720) / 2, or in expanded layout
// (32 + wider side inset) and (available - 880) / 2.
double sidePadding(double available, bool expanded, const SafeInsets &insets = {});
// Where dividers start: 80 in expanded layout outside a card, 72 otherwise.
double dividerInset(bool expanded, bool inCard);
} // namespace ListMetrics

// Where an anchored popover goes (window logical pixels). `anchor` is the
// control's rectangle, none when it cannot be measured.
struct PopoverPlacement {
    double x = 0, y = 0, width = 0, maxHeight = 0;
    // Grows from the top corner on the end side.
    bool growFromRight = true;
};
PopoverPlacement placeAnchoredPopover(const QSizeF &window, const SafeInsets &insets,
                                      const std::optional<QRectF> &anchor, double popoverHeight, bool rightToLeft);

// Whether a choice of `count` values shows as a segmented button:
// (widest label + per-segment extra) x count must fit the available width.
bool choiceFitsSegmented(double widestLabel, int count, double available, double segmentExtra = 54);
