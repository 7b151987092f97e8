#pragma once

// Text styles as plain data: sizes and line heights in logical
// pixels, weights on the 100..900 scale (as QFont::Weight), letter spacing
// in pixels. QML reads them through the theme object.
struct TextStyle {
    double fontSize = 14;
    double lineHeight = 20;
    int weight = 400;
    double letterSpacing = 0;

    TextStyle withWeight(int w) const
    {
        TextStyle s = *this;
        s.weight = w;
        return s;
    }
    friend bool operator==(const TextStyle &, const TextStyle &) = default;
};

// The Material 3 type scale, with the app's changes: medium headline, large
// title, medium title and large label in weight 600.
struct AppTypography {
    TextStyle displayLarge, displayMedium, displaySmall;
    TextStyle headlineLarge, headlineMedium, headlineSmall;
    TextStyle titleLarge, titleMedium, titleSmall;
    TextStyle bodyLarge, bodyMedium, bodySmall;
    TextStyle labelLarge, labelMedium, labelSmall;

    // The unchanged Material 3 (2021) scale.
    static AppTypography material3();
    // The app's scale.
    static AppTypography app();

    friend bool operator==(const AppTypography &, const AppTypography &) = default;
};

struct ItemTextStyles {
    TextStyle itemTitle;   // large body in weight 500: titles of rows and empty states
    TextStyle headerTitle; // small headline in weight 500: category header title

    static ItemTextStyles of(const AppTypography &typography);

    friend bool operator==(const ItemTextStyles &, const ItemTextStyles &) = default;
};
