// The rules of category rows and cards: the counts summary (with the
// catalog's counted forms in both languages) and how many card columns a
// content column holds.
#include "features/categories/presentation/category_ui_rules.h"

#include "app/app_translations.h"

#include <QTest>

// Calls the category rule functions with plain values and compares the results, so no library file
// or window is needed. The text and column tests are table driven: a slot ending in _data fills
// the rows, and Qt Test runs the slot of the same name once per row. The language is state shared
// by the whole process: English is set before the first test, and the Arabic test switches for a
// single call and then switches back. The fade and height checks need no table and no language.
class TstCategoryBrowseRules : public QObject {
    Q_OBJECT
private slots:
    // English counted forms come from the English catalog.
    void initTestCase() { AppTranslations::apply(QStringLiteral("en")); }
    void countsLabel_data();
    void countsLabel();
    void countsLabelInArabic_data();
    void countsLabelInArabic();
    void cardColumns_data();
    void cardColumns();
    void headerFades();
};

void TstCategoryBrowseRules::countsLabel_data()
{
    QTest::addColumn<bool>("known");
    QTest::addColumn<qint64>("links");
    QTest::addColumn<qint64>("subs");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing") << true << qint64(0) << qint64(0) << QStringLiteral("Empty");
    QTest::newRow("one link") << true << qint64(1) << qint64(0) << QStringLiteral("1 link");
    // A part with a zero count is left out together with the separator, so the dot appears just
    // when both counts are above zero.
    QTest::newRow("links and one category") << true << qint64(3) << qint64(1)
                                            << QStringLiteral("3 links \u00B7 1 category");
    QTest::newRow("categories only") << true << qint64(0) << qint64(2) << QStringLiteral("2 categories");
    QTest::newRow("one of each") << true << qint64(1) << qint64(1) << QStringLiteral("1 link \u00B7 1 category");
    QTest::newRow("large") << true << qint64(5000) << qint64(12) << QStringLiteral("5000 links \u00B7 12 categories");
    // With known set to false the two zeros are never read: countsLabel passes nullopt, and counts
    // that are not known yet must give no text instead of "Empty".
    QTest::newRow("loading") << false << qint64(0) << qint64(0) << QString();
}

void TstCategoryBrowseRules::countsLabel()
{
    QFETCH(bool, known);
    QFETCH(qint64, links);
    QFETCH(qint64, subs);
    QFETCH(QString, expected);
    // The explicit std::optional gives the conditional a common type, because a bare
    // CategoryCounts and std::nullopt have none.
    const std::optional<CategoryCounts> counts = known ? std::optional(CategoryCounts{links, subs}) : std::nullopt;
    QCOMPARE(CategoryUiRules::countsLabel(counts), expected);
}

void TstCategoryBrowseRules::countsLabelInArabic_data()
{
    QTest::addColumn<qint64>("links");
    QTest::addColumn<qint64>("subs");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing") << qint64(0) << qint64(0) << QStringLiteral("فارغ");
    QTest::newRow("one link") << qint64(1) << qint64(0) << QStringLiteral("رابط واحد");
    // One and two are written as words in Arabic, so these rows expect no digit, while three shows
    // the digit with the plural.
    QTest::newRow("two categories") << qint64(0) << qint64(2) << QStringLiteral("تصنيفان");
    QTest::newRow("links and one category") << qint64(3) << qint64(1)
                                            << QStringLiteral("3 روابط \u00B7 تصنيف واحد");
}

void TstCategoryBrowseRules::countsLabelInArabic()
{
    QFETCH(qint64, links);
    QFETCH(qint64, subs);
    QFETCH(QString, expected);
    AppTranslations::apply(QStringLiteral("ar"));
    const QString label = CategoryUiRules::countsLabel(CategoryCounts{links, subs});
    // English comes back before the comparison because a failing QCOMPARE returns at once, which
    // would leave the following tests running in Arabic.
    AppTranslations::apply(QStringLiteral("en"));
    QCOMPARE(label, expected);
}

void TstCategoryBrowseRules::cardColumns_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("columns");
    // The rows agree with 272 per column, rounded down and held between 2 and 4: 880 / 272 is
    // 3.24, 796 / 272 is 2.93, and 2000 / 272 is 7.35, cut to 4.
    QTest::newRow("880: 3.2 gives 3") << 880.0 << 3;
    QTest::newRow("796: 2.9 gives 2") << 796.0 << 2;
    QTest::newRow("540: the minimum of 2") << 540.0 << 2;
    QTest::newRow("816: exactly 3") << 816.0 << 3;
    QTest::newRow("zero") << 0.0 << 2;
    QTest::newRow("very wide: at most 4") << 2000.0 << 4;
}

void TstCategoryBrowseRules::cardColumns()
{
    QFETCH(double, width);
    QFETCH(int, columns);
    QCOMPARE(CategoryUiRules::cardColumns(width), columns);
}

void TstCategoryBrowseRules::headerFades()
{
    // The body is gone half way; the collapsed title only shows in the last 40 %.
    QCOMPARE(CategoryRules::headerBodyOpacity(0), 1.0);
    // The values fit 1 - 2t held at zero: 0.25 gives 0.5, and 0.7 would give -0.4 without the
    // lower limit.
    QCOMPARE(CategoryRules::headerBodyOpacity(0.25), 0.5);
    QCOMPARE(CategoryRules::headerBodyOpacity(0.7), 0.0);
    QCOMPARE(CategoryRules::collapsedTitleOpacity(0.5), 0.0);
    // QCOMPARE on doubles is relative, so against 0.0 just an exact zero passes and the start
    // point may leave no rounding rest.
    QCOMPARE(CategoryRules::collapsedTitleOpacity(0.6), 0.0);
    QCOMPARE(CategoryRules::collapsedTitleOpacity(1.0), 1.0);
    const double mid = CategoryRules::collapsedTitleOpacity(0.8);
    // Ease-in: below the straight line half way through.
    QVERIFY2(mid > 0.05 && mid < 0.5, qPrintable(QString::number(mid)));
    QVERIFY(CategoryRules::collapsedTitleOpacity(0.9) > mid);
    QCOMPARE(CategoryUiRules::cardHeight(1.0), 72.0);
    // Doubling the argument adds 40 to the 72 and does not double it, so part of the height stays
    // fixed.
    QCOMPARE(CategoryUiRules::cardHeight(2.0), 112.0);
}

QTEST_GUILESS_MAIN(TstCategoryBrowseRules)
#include "tst_category_browse_rules.moc"
