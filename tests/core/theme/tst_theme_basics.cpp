// Breakpoints, grouped surfaces, semantic colour groups, typography.

#include "hct_reference.h"

#include "core/theme/app_theme.h"
#include "core/theme/app_typography.h"
#include "core/theme/breakpoints.h"
#include "core/theme/grouped_surfaces.h"
#include "core/theme/semantic_colors.h"

#include <QObject>
#include <QTest>

using HctReference::argb;
using HctReference::channelDeviation;

// Checks the theme's plain value code by calling its static functions and comparing what they
// return, with no window or event loop. Qt Test runs a slot once for each row its `_data` partner
// adds, so the column names and types there must match the QFETCH lines. The semantic colours are
// held against the reference JSON within one unit per channel, while the other checks compare with
// literals or with roles of the same scheme. No slot leaves state for another, so they can run
// alone or in any order.
class TstThemeBasics : public QObject {
    Q_OBJECT

private slots:
    void breakpoints_data();
    void breakpoints();
    void groupedSurfaces();
    void groupedSurfacesFallBackToSurface();
    void semanticColors_data();
    void semanticColors();
    void semanticColorsLerp();
    void typography();
};

void TstThemeBasics::breakpoints_data()
{
    using Breakpoints::WindowSizeClass;
    QTest::addColumn<double>("width");
    QTest::addColumn<WindowSizeClass>("sizeClass");
    // The rows sit on both sides of each limit. A limit belongs to the wider class, and fractions
    // are not rounded: 599.9 is still Compact, 600 is Medium, 839.5 is still Medium and 840 is
    // Expanded.
    QTest::newRow("0") << 0.0 << WindowSizeClass::Compact;
    QTest::newRow("599") << 599.0 << WindowSizeClass::Compact;
    QTest::newRow("599.9") << 599.9 << WindowSizeClass::Compact;
    QTest::newRow("600") << 600.0 << WindowSizeClass::Medium;
    QTest::newRow("839") << 839.0 << WindowSizeClass::Medium;
    QTest::newRow("839.5") << 839.5 << WindowSizeClass::Medium;
    QTest::newRow("840") << 840.0 << WindowSizeClass::Expanded;
    QTest::newRow("1280") << 1280.0 << WindowSizeClass::Expanded;
}

void TstThemeBasics::breakpoints()
{
    using Breakpoints::WindowSizeClass;
    QFETCH(double, width);
    QFETCH(WindowSizeClass, sizeClass);
    QCOMPARE(Breakpoints::windowSizeClass(width), sizeClass);
    QCOMPARE(Breakpoints::isExpandedLayout(width), sizeClass == WindowSizeClass::Expanded);
    QCOMPARE(Breakpoints::isMediumOrWider(width), sizeClass != WindowSizeClass::Compact);
    QCOMPARE(Breakpoints::isCompact(width), sizeClass == WindowSizeClass::Compact);
    // Checked while compiling, so moving either limit stops the build here until the rows above
    // are brought in line.
    static_assert(Breakpoints::medium == 600.0 && Breakpoints::expanded == 840.0);
}

void TstThemeBasics::groupedSurfaces()
{
    const ColorScheme light = AppThemes::scheme(AppTheme::Light);
    const ColorScheme dark = AppThemes::scheme(AppTheme::Dark);
    // Light and dark draw on different roles: the light container is the lowest one, the dark
    // canvas is the plain surface.
    QCOMPARE(GroupedSurfaces::of(light).groupedCanvas, light.surfaceContainerLow);
    QCOMPARE(GroupedSurfaces::of(light).groupedContainer, light.surfaceContainerLowest);
    QCOMPARE(GroupedSurfaces::of(dark).groupedCanvas, dark.surface);
    QCOMPARE(GroupedSurfaces::of(dark).groupedContainer, dark.surfaceContainer);
}

void TstThemeBasics::groupedSurfacesFallBackToSurface()
{
    ColorScheme light = AppThemes::scheme(AppTheme::Light);
    // A default-constructed QColor is invalid, which stands for a role the scheme does not set.
    // Each role falls back by itself to the surface colour; the dark canvas needs no case because
    // it is the surface already.
    light.surfaceContainerLow = QColor();
    light.surfaceContainerLowest = QColor();
    QCOMPARE(GroupedSurfaces::of(light).groupedCanvas, light.surface);
    QCOMPARE(GroupedSurfaces::of(light).groupedContainer, light.surface);
    ColorScheme dark = AppThemes::scheme(AppTheme::Dark);
    dark.surfaceContainer = QColor();
    QCOMPARE(GroupedSurfaces::of(dark).groupedContainer, dark.surface);
}

void TstThemeBasics::semanticColors_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TstThemeBasics::semanticColors()
{
    // Each group is the four primary roles of its seed's tonal-spot scheme;
    // the fixture has both seeds.
    QFETCH(bool, dark);
    const AppSemanticColors colors = AppSemanticColors::forBrightness(dark);
    const auto check = [dark](const SemanticColorGroup &g, const char *seed) {
        for (const auto &s : HctReference::data()["schemes"]) {
            // Only the contrast 0 entry for this seed and brightness is compared, and the first
            // match decides the result.
            if (s["seed"] != seed || s["dark"] != dark || s["contrast"] != 0)
                continue;
            const auto &r = s["roles"];
            // One unit per channel is let through for rounding. Alpha takes no part in the
            // comparison.
            return channelDeviation(g.color.rgb(), argb(r["primary"])) <= 1
                && channelDeviation(g.onColor.rgb(), argb(r["onPrimary"])) <= 1
                && channelDeviation(g.container.rgb(), argb(r["primaryContainer"])) <= 1
                && channelDeviation(g.onContainer.rgb(), argb(r["onPrimaryContainer"])) <= 1;
        }
        // Without a matching entry the check fails, so a seed dropped from the JSON cannot pass
        // unnoticed.
        return false;
    };
    QVERIFY(check(colors.warning, "#B25E00"));
    QVERIFY(check(colors.success, "#2E7D32"));
    // The same seed as #B25E00 above, but compared exactly, since both sides come from the app's
    // own code.
    QCOMPARE(colors.warning, SemanticColorGroup::fromSeed(QColor(0xB2, 0x5E, 0x00), dark));
}

void TstThemeBasics::semanticColorsLerp()
{
    const AppSemanticColors light = AppSemanticColors::forBrightness(false);
    const AppSemanticColors dark = AppSemanticColors::forBrightness(true);
    // The ends must be met exactly, with no rounding drift, or a finished blend would differ from
    // the scheme it leads to.
    QCOMPARE(AppSemanticColors::lerp(light, dark, 0.0), light);
    QCOMPARE(AppSemanticColors::lerp(light, dark, 1.0), dark);
    const AppSemanticColors mid = AppSemanticColors::lerp(light, dark, 0.5);
    // Halves round up: reds of 101 and 150 would give 125.5 and so 126.
    QCOMPARE(mid.warning.color.red(), int(std::lround((light.warning.color.red() + dark.warning.color.red()) / 2.0)));
    // Alpha is blended like the other channels: 127.5 becomes 128 in all four.
    QCOMPARE(lerpColor(QColor(0, 0, 0, 0), QColor(255, 255, 255, 255), 0.5), QColor(128, 128, 128, 128));
    QCOMPARE(lerpColor(QColor(10, 10, 10), QColor(20, 20, 20), 2.0), QColor(30, 30, 30));
    QCOMPARE(lerpColor(QColor(10, 10, 10), QColor(250, 250, 250), 2.0), QColor(255, 255, 255));
}

void TstThemeBasics::typography()
{
    const AppTypography m3 = AppTypography::material3();
    const AppTypography app = AppTypography::app();
    QCOMPARE(m3.bodyLarge, (TextStyle{16, 24, 400, 0.5}));
    QCOMPARE(m3.headlineSmall, (TextStyle{24, 32, 400, 0}));
    // The four styles set in weight 600; everything else as Material 3.
    QCOMPARE(app.headlineMedium, m3.headlineMedium.withWeight(600));
    QCOMPARE(app.titleLarge, m3.titleLarge.withWeight(600));
    QCOMPARE(app.titleMedium, m3.titleMedium.withWeight(600));
    QCOMPARE(app.labelLarge, m3.labelLarge.withWeight(600));
    // Putting the four styles back must give the plain set again. This catches a change to any
    // other style without listing them all.
    AppTypography rest = app;
    rest.headlineMedium = m3.headlineMedium;
    rest.titleLarge = m3.titleLarge;
    rest.titleMedium = m3.titleMedium;
    rest.labelLarge = m3.labelLarge;
    QCOMPARE(rest, m3);

    const ItemTextStyles item = ItemTextStyles::of(app);
    // Item titles have a weight of their own, 500, on top of sizes that the app's set leaves as
    // they are.
    QCOMPARE(item.itemTitle, m3.bodyLarge.withWeight(500));
    QCOMPARE(item.headerTitle, m3.headlineSmall.withWeight(500));
}

QTEST_GUILESS_MAIN(TstThemeBasics)
#include "tst_theme_basics.moc"
