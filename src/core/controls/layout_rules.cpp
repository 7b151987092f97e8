/*
 * Computes layout numbers for a content column, an anchored popover and a row of choices. Each
 * function works from its arguments alone, so calls need no order. Popover placement settles width
 * and height first, because both position steps depend on them.
 */
#include "core/controls/layout_rules.h"

#include <algorithm>

double ListMetrics::sidePadding(double available, bool expanded, const SafeInsets &insets)
{
    const double side = std::max(insets.left, insets.right);
    // At 1000 wide without insets this gives 60 expanded and 140 otherwise, leaving 880 or 720 for
    // content; at 400 the minimum wins.
    if (expanded)
        return std::max(32.0 + side, (available - 880.0) / 2.0);
    return std::max(16.0 + side, (available - 720.0) / 2.0);
}

double ListMetrics::dividerInset(bool expanded, bool inCard)
{
    return expanded && !inCard ? 80.0 : 72.0;
}

PopoverPlacement placeAnchoredPopover(const QSizeF &window, const SafeInsets &insets,
                                      const std::optional<QRectF> &anchor, double popoverHeight, bool rightToLeft)
{
    const double left = insets.left + 8, right = insets.right + 8, top = insets.top + 8, bottom = insets.bottom + 8;
    const QRectF a = anchor ? *anchor
                            : QRectF(rightToLeft ? left : window.width(), top, 0, 0);
    PopoverPlacement p;
    p.width = std::clamp(window.width() - left - right, 0.0, 320.0);
    p.maxHeight = std::max(0.0, window.height() - top - bottom);
    const double height = std::min(popoverHeight, p.maxHeight);
    double x = rightToLeft ? a.left() : a.right() - p.width;
    const double upper = window.width() - right - p.width;
    // A window narrower than both margins puts upper below left, and std::clamp requires ordered
    // bounds.
    x = upper < left ? left : std::clamp(x, left, upper);
    double y = a.bottom() + 4;
    // Slides up rather than flipping: in a 600 high window, a 200 high popover under an anchor
    // ending at 500 moves from 504 to 392.
    if (y + height > window.height() - bottom)
        y = std::max(top, window.height() - bottom - height);
    p.x = x;
    p.y = y;
    p.growFromRight = !rightToLeft;
    return p;
}

bool choiceFitsSegmented(double widestLabel, int count, double available, double segmentExtra)
{
    return available >= (widestLabel + segmentExtra) * count;
}
