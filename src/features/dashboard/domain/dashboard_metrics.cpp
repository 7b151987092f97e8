/*
 * Plain arithmetic with no state kept.
 */
#include "features/dashboard/domain/dashboard_metrics.h"

#include <algorithm>

double DashboardMetrics::heightFor(double textScaleFactor)
{
    return 116.0 * std::clamp(textScaleFactor, 1.0, 1.6);
}

double DashboardMetrics::tileWidthFor(double stripWidth)
{
    // A width of 600 gives (600 - 32 - 27.2) / 4.4, about 122.9.
    const double n = stripWidth >= 600.0 ? 4.4 : 2.4;
    return (stripWidth - 32.0 - (n - 1.0) * 8.0) / n;
}
