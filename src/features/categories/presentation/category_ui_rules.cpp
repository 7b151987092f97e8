/*
 * Computes labels, sizes and fade values for category rows, cards and the header purely from the
 * arguments.
 */
#include "features/categories/presentation/category_ui_rules.h"

#include "core/l10n/app_localizations.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>

QString CategoryUiRules::countsLabel(const std::optional<CategoryCounts> &counts)
{
    if (!counts)
        return QString();
    QStringList parts;
    if (counts->links > 0)
        parts << AppLocalizations::categoryLinkCount(static_cast<int>(counts->links));
    if (counts->subs > 0)
        parts << AppLocalizations::categorySubcategoryCount(static_cast<int>(counts->subs));
    if (parts.isEmpty())
        return QCoreApplication::translate("CategoryRules", "Empty");
    return parts.join(QStringLiteral(" \u00B7 "));
}

int CategoryUiRules::cardColumns(double availableWidth)
{
    // 600 pixels give floor(2.2) = 2 columns and 900 give 3. Clamping before the cast keeps even
    // huge widths within the range of int.
    const double raw = std::floor(std::max(0.0, availableWidth) / 272.0);
    return static_cast<int>(std::clamp(raw, 2.0, 4.0));
}

double CategoryUiRules::cardHeight(double textScale)
{
    // At scale 1 the formula gives 68, so the minimum of 72 applies; at 1.5 it gives 90.
    return std::max(72.0, 24.0 + 44.0 * textScale);
}

QString CategoryRules::countsLabel(bool known, double links, double subs)
{
    if (!known)
        return QString();
    return CategoryUiRules::countsLabel(CategoryCounts{static_cast<qint64>(links), static_cast<qint64>(subs)});
}

double CategoryRules::headerBodyOpacity(double collapsed)
{
    // A quarter collapsed gives 0.5; from one half on the result is 0.
    return std::clamp(1.0 - 2.0 * collapsed, 0.0, 1.0);
}

double CategoryRules::collapsedTitleOpacity(double collapsed)
{
    // Stretches the range 0.6 to 1 over 0 to 1: a collapse of 0.8 gives 0.5.
    const double t = std::clamp((collapsed - 0.6) / 0.4, 0.0, 1.0);
    // Material's ease-in curve (cubic Bezier 0.42, 0, 1, 1), solved for x = t.
    double lo = 0.0, hi = 1.0, u = t;
    if (t <= 0.0 || t >= 1.0)
        return t;
    // x grows steadily with u, so halving the interval finds the matching u; 30 rounds narrow it
    // to about one billionth.
    for (int i = 0; i < 30; ++i) {
        u = (lo + hi) / 2;
        const double x = 3 * (1 - u) * (1 - u) * u * 0.42 + 3 * (1 - u) * u * u * 1.0 + u * u * u;
        if (x < t)
            lo = u;
        else
            hi = u;
    }
    return std::clamp(3 * (1 - u) * u * u + u * u * u, 0.0, 1.0);
}
