// The theme's text scale and motion: every text style grows with the
// desktop's text size within 1.0..2.0, and every movement the app makes
// takes no time when reduced motion is asked for.

#include "core/theme/theme.h"

#include <QSignalSpy>
#include <QTest>
#include <cmath>

// Drives a fresh Theme in each test through its setters, then reads back the values and counts the
// change signals. A new text scale must reach the style maps, and reduced motion must reach both
// durations and the light-dark switch. Everything is read straight after the setter, so the
// effects have to be in place when it returns.
class TstThemeScaleMotion : public QObject {
    Q_OBJECT
private slots:
    void textScale_data();
    void textScale();
    void stylesFollowTheScale();
    void reducedMotion();
};

void TstThemeScaleMotion::textScale_data()
{
    QTest::addColumn<double>("asked");
    QTest::addColumn<double>("used");
    QTest::newRow("default") << 1.0 << 1.0;
    QTest::newRow("large") << 1.5 << 1.5;
    QTest::newRow("largest") << 2.0 << 2.0;
    QTest::newRow("beyond the largest") << 3.0 << 2.0;
    QTest::newRow("smaller than default") << 0.8 << 1.0;
    // NaN fails every ordered comparison, so a plain clamp may let it through; it must end as 1.0.
    QTest::newRow("not a number") << std::nan("") << 1.0;
}

void TstThemeScaleMotion::textScale()
{
    QFETCH(double, asked);
    QFETCH(double, used);
    Theme theme(nullptr);
    // Moves the scale off 1.0 first. Otherwise the rows that expect 1.0 would also pass if the
    // setter ignored the request.
    theme.setTextScale(1.25);
    theme.setTextScale(asked);
    QCOMPARE(theme.textScale(), used);
}

void TstThemeScaleMotion::stylesFollowTheScale()
{
    Theme theme(nullptr);
    // These maps are copies taken before the change, so they keep the old sizes to compare with.
    const QVariantMap body = theme.bodyLarge();
    const QVariantMap title = theme.itemTitle();
    QSignalSpy changed(&theme, &Theme::textScaleChanged);
    theme.setTextScale(2.0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(theme.bodyLarge().value("size").toDouble(), 2 * body.value("size").toDouble());
    QCOMPARE(theme.bodyLarge().value("lineHeight").toDouble(), 2 * body.value("lineHeight").toDouble());
    // Only the measures grow; a doubled weight of 800 would turn body text bold.
    QCOMPARE(theme.bodyLarge().value("weight"), body.value("weight"));
    QCOMPARE(theme.itemTitle().value("size").toDouble(), 2 * title.value("size").toDouble());
    // Setting the same scale again must not signal, so the count stays at 1.
    theme.setTextScale(2.0);
    QCOMPARE(changed.count(), 1);
}

void TstThemeScaleMotion::reducedMotion()
{
    Theme theme(nullptr);
    // Set outright so that the durations below, and the one signal counted later, do not depend on
    // the starting value.
    theme.setReducedMotion(false);
    QCOMPARE(theme.shortDuration(), 150);
    QCOMPARE(theme.mediumDuration(), 200);
    QSignalSpy changed(&theme, &Theme::reducedMotionChanged);
    theme.setReducedMotion(true);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(theme.shortDuration(), 0);
    QCOMPARE(theme.mediumDuration(), 0);
    // The theme switch shows its new colours at once.
    theme.setDark(true);
    // No event loop has run since setDark, so the surface must already be the new scheme's and not
    // a blend on its way there.
    QVERIFY(!theme.animating());
    QCOMPARE(theme.surface(), theme.scheme().surface);
}

QTEST_GUILESS_MAIN(TstThemeScaleMotion)
#include "tst_theme_scale_motion.moc"
