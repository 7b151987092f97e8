#pragma once

// Sizes of the dashboard's strips that follow the user's text scale.
namespace DashboardMetrics {
// 116 units times the text scale, the scale held between 1.0 and 1.6.
double heightFor(double textScaleFactor);
// Width of one strip tile: a part of the next tile always shows at the edge.
double tileWidthFor(double stripWidth);
} // namespace DashboardMetrics
