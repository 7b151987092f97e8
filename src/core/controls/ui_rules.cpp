/*
 * Forwards calls from QML to the plain C++ rules, the icon table and the localized texts. The
 * methods are static and keep no state, so results depend on the arguments and on what those
 * helpers return. Arguments are flattened to numbers and strings on the way in, and structured
 * results leave as variant maps or lists.
 */
#include "core/controls/ui_rules.h"

#include "core/controls/layout_rules.h"
#include "core/controls/text_matches.h"
#include "core/l10n/app_localizations.h"
#include "core/theme/app_category_icons.h"

QVariantList UiRules::findMatches(const QString &text, const QStringList &terms)
{
    return findMatchesForQml(text, terms);
}

// Uses the same trim test as the matcher: when this is false, findMatches returns the whole text
// as one unmatched run.
bool UiRules::hasTerms(const QStringList &terms)
{
    for (const auto &t : terms)
        if (!t.trimmed().isEmpty())
            return true;
    return false;
}

double UiRules::sidePadding(double available, bool expanded, double insetLeft, double insetRight)
{
    // Top and bottom are zero because the padding rule reads only the left and right insets.
    return ListMetrics::sidePadding(available, expanded, SafeInsets{insetLeft, 0, insetRight, 0});
}

double UiRules::dividerInset(bool expanded, bool inCard)
{
    return ListMetrics::dividerInset(expanded, inCard);
}

QVariantMap UiRules::placePopover(double windowWidth, double windowHeight, double anchorX, double anchorY,
                                  double anchorWidth, double anchorHeight, double popoverHeight, bool rightToLeft)
{
    std::optional<QRectF> anchor;
    // Zero width still counts as a measured anchor; only a negative one leaves the optional empty
    // and selects the fallback corner.
    if (anchorWidth >= 0)
        anchor = QRectF(anchorX, anchorY, anchorWidth, anchorHeight);
    // Empty insets are passed, so the popover keeps just the fixed 8 pixel margin from each window
    // edge.
    const auto p = placeAnchoredPopover(QSizeF(windowWidth, windowHeight), {}, anchor, popoverHeight, rightToLeft);
    return {{QStringLiteral("x"), p.x},
            {QStringLiteral("y"), p.y},
            {QStringLiteral("width"), p.width},
            {QStringLiteral("maxHeight"), p.maxHeight},
            {QStringLiteral("growFromRight"), p.growFromRight}};
}

bool UiRules::choiceFitsSegmented(double widestLabel, int count, double available, double segmentExtra)
{
    // The leading :: is required: without it the name resolves to this member, which would call
    // itself without end.
    return ::choiceFitsSegmented(widestLabel, count, available, segmentExtra);
}

// Read through a CONSTANT property, so QML gets no change signal and bindings would not notice a
// different list.
QStringList UiRules::categoryIconKeys()
{
    return AppCategoryIcons::keys();
}

QString UiRules::categoryIcon(const QString &key)
{
    return AppCategoryIcons::resolve(key);
}

QString UiRules::categoryIconLabel(const QString &key)
{
    return AppCategoryIcons::label(key);
}

bool UiRules::isEmojiKey(const QString &key)
{
    return AppCategoryIcons::isEmojiKey(key);
}

QString UiRules::emojiOf(const QString &key)
{
    return AppCategoryIcons::emojiOf(key);
}

QString UiRules::keyForEmoji(const QString &emoji)
{
    return AppCategoryIcons::keyForEmoji(emoji);
}

QString UiRules::categoryLinkCount(int count)
{
    return AppLocalizations::categoryLinkCount(count);
}

QString UiRules::categorySubcategoryCount(int count)
{
    return AppLocalizations::categorySubcategoryCount(count);
}
