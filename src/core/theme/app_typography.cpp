/*
 * Builds the text scales as plain values: the app's scale starts as a copy of the Material 3 one
 * and changes weights only, and the row styles derive from whichever scale is passed in.
 */
#include "core/theme/app_typography.h"

AppTypography AppTypography::material3()
{
    AppTypography t;
    // Each brace list follows TextStyle's field order: font size, line height, weight, letter
    // spacing.
    t.displayLarge = {57, 64, 400, -0.25};
    t.displayMedium = {45, 52, 400, 0};
    t.displaySmall = {36, 44, 400, 0};
    t.headlineLarge = {32, 40, 400, 0};
    t.headlineMedium = {28, 36, 400, 0};
    t.headlineSmall = {24, 32, 400, 0};
    t.titleLarge = {22, 28, 400, 0};
    t.titleMedium = {16, 24, 500, 0.15};
    t.titleSmall = {14, 20, 500, 0.1};
    t.bodyLarge = {16, 24, 400, 0.5};
    t.bodyMedium = {14, 20, 400, 0.25};
    t.bodySmall = {12, 16, 400, 0.4};
    t.labelLarge = {14, 20, 500, 0.1};
    t.labelMedium = {12, 16, 500, 0.5};
    t.labelSmall = {11, 16, 500, 0.5};
    return t;
}

AppTypography AppTypography::app()
{
    AppTypography t = material3();
    t.headlineMedium.weight = 600;
    t.titleLarge.weight = 600;
    t.titleMedium.weight = 600;
    t.labelLarge.weight = 600;
    return t;
}

ItemTextStyles ItemTextStyles::of(const AppTypography &typography)
{
    // withWeight returns a copy, so the given scale keeps its own weights.
    return {typography.bodyLarge.withWeight(500), typography.headlineSmall.withWeight(500)};
}
