// The two catalogs: every English text has its Arabic counterpart (and the
// catalog covers every text in the code), counted messages pick the plural
// forms of each language, and the language switch installs Qt's own texts.

#include "app/app_translations.h"
#include "core/l10n/app_localizations.h"
#include "features/bookmark_import/domain/bookmark_import_messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {
struct CatalogEntry {
    QString context, source, comment;
    bool numerus = false;
    QStringList forms; // the translation, or the numerus forms
    bool unfinished = false;
    QString key() const { return context + QChar(1) + source + QChar(1) + comment; }
};

QList<CatalogEntry> readCatalog(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QList<CatalogEntry> out;
    QString context;
    CatalogEntry current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name"))
            context = xml.readElementText();
        else if (name == QLatin1String("message")) {
            current = CatalogEntry{context, {}, {}, xml.attributes().value("numerus") == QLatin1String("yes"), {}, false};
        } else if (name == QLatin1String("source"))
            current.source = xml.readElementText();
        else if (name == QLatin1String("comment"))
            current.comment = xml.readElementText();
        else if (name == QLatin1String("translation")) {
            current.unfinished = xml.attributes().value("type") == QLatin1String("unfinished");
            if (!current.numerus)
                current.forms << xml.readElementText();
            else {
                while (xml.readNextStartElement())
                    current.forms << xml.readElementText();
            }
            out << current;
        }
    }
    return out;
}

QString sourceDir()
{
    return QDir(QStringLiteral(QUILLBOX_TEST_DATA "/../src")).absolutePath();
}
} // namespace

class TstLocalization : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { AppTranslations::apply(QStringLiteral("en")); }
    void everyTextHasItsArabicCounterpart();
    void catalogCoversEveryTextInTheCode();
    void pluralCategories_data();
    void pluralCategories();
    void arabicCountedForms_data();
    void arabicCountedForms();
    void englishCountedForms();
    void toolkitTextsFollowTheLanguage();
};

void TstLocalization::everyTextHasItsArabicCounterpart()
{
    const auto arabic = readCatalog(sourceDir() + QStringLiteral("/l10n/quillbox_ar.ts"));
    QVERIFY2(arabic.size() > 50, "the Arabic catalog is missing or nearly empty");
    QStringList gaps;
    for (const auto &e : arabic) {
        const qsizetype wanted = e.numerus ? 6 : 1;
        bool ok = !e.unfinished && e.forms.size() == wanted;
        for (const auto &f : e.forms)
            ok = ok && !f.trimmed().isEmpty();
        // Counts are inserted: every numerus form but the exact 1 and 2 shows %n.
        if (ok && e.numerus)
            ok = e.forms[3].contains(QLatin1String("%n")) && e.forms[4].contains(QLatin1String("%n"))
                && e.forms[5].contains(QLatin1String("%n"));
        // Inserted values survive translation.
        for (int i = 1; ok && i <= 3; ++i) {
            const QString marker = QStringLiteral("%%1").arg(i);
            if (e.source.contains(marker))
                ok = e.forms.value(0).contains(marker);
        }
        if (!ok)
            gaps << e.context + QStringLiteral(": ") + e.source;
    }
    QVERIFY2(gaps.isEmpty(), qPrintable(gaps.join(QLatin1Char('\n'))));

    const auto english = readCatalog(sourceDir() + QStringLiteral("/l10n/quillbox_en.ts"));
    for (const auto &e : english) {
        if (!e.numerus)
            continue;
        QVERIFY2(e.forms.size() == 2 && !e.forms[0].isEmpty() && !e.forms[1].isEmpty(), qPrintable(e.source));
    }
}

void TstLocalization::catalogCoversEveryTextInTheCode()
{
    const QString lupdate = QStringLiteral("/usr/lib/qt6/bin/lupdate");
    if (!QFile::exists(lupdate))
        QSKIP("lupdate is not installed");
    QTemporaryDir dir;
    const QString fresh = dir.filePath(QStringLiteral("fresh_ar.ts"));
    const QString src = sourceDir();
    QProcess p;
    p.start(lupdate, {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                      QStringLiteral("none"), QStringLiteral("-target-language"), QStringLiteral("ar"),
                      src + QStringLiteral("/core"), src + QStringLiteral("/features"), src + QStringLiteral("/app"),
                      QStringLiteral("-ts"), fresh});
    QVERIFY(p.waitForFinished(120000));
    QCOMPARE(p.exitCode(), 0);
    QSet<QString> catalog;
    for (const auto &e : readCatalog(src + QStringLiteral("/l10n/quillbox_ar.ts")))
        catalog.insert(e.key());
    QStringList missing;
    for (const auto &e : readCatalog(fresh))
        if (!catalog.contains(e.key()))
            missing << e.context + QStringLiteral(": ") + e.source;
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("texts in the code without a catalog entry:\n")
                                           + missing.join(QLatin1Char('\n'))));
}

void TstLocalization::pluralCategories_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("category");
    const QList<std::pair<int, const char *>> arabic = {{0, "zero"},  {1, "one"},    {2, "two"},    {3, "few"},
                                                        {10, "few"},  {11, "many"},  {99, "many"},  {100, "other"},
                                                        {101, "other"}, {102, "other"}, {103, "few"}, {111, "many"}};
    for (const auto &[n, c] : arabic)
        QTest::addRow("ar %d", n) << "ar" << n << c;
    QTest::newRow("en 0") << "en" << 0 << "other";
    QTest::newRow("en 1") << "en" << 1 << "one";
    QTest::newRow("en 2") << "en" << 2 << "other";
}

void TstLocalization::pluralCategories()
{
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, category);
    QCOMPARE(AppLocalizations::pluralCategory(language, count), category);
}

void TstLocalization::arabicCountedForms_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("links");
    QTest::addColumn<QString>("copies");
    QTest::newRow("0") << 0 << "0 رابط" << "لا نسخ";
    QTest::newRow("1") << 1 << "رابط واحد" << "نسخة واحدة";
    QTest::newRow("2") << 2 << "رابطان" << "نسختان";
    QTest::newRow("3") << 3 << "3 روابط" << "3 نسخ";
    QTest::newRow("11") << 11 << "11 رابطًا" << "11 نسخة";
    QTest::newRow("99") << 99 << "99 رابطًا" << "99 نسخة";
    QTest::newRow("100") << 100 << "100 رابط" << "100 نسخة";
    QTest::newRow("102") << 102 << "102 رابط" << "102 نسخة";
    QTest::newRow("103") << 103 << "103 روابط" << "103 نسخ";
}

void TstLocalization::arabicCountedForms()
{
    QFETCH(int, count);
    QFETCH(QString, links);
    QFETCH(QString, copies);
    AppTranslations::apply(QStringLiteral("ar"));
    QCOMPARE(AppLocalizations::categoryLinkCount(count), links);
    QCOMPARE(AppLocalizations::duplicatesCopies(count), copies);
    // Counts stay in ASCII digits, without grouping, in Arabic too.
    QCOMPARE(AppLocalizations::categorySubcategoryCount(1234), QStringLiteral("1234 تصنيفًا"));
    QCOMPARE(AppLocalizations::duplicatesSummary(0, 0), QStringLiteral("لا تكرارات · لا نسخ إضافية"));
    QCOMPARE(AppLocalizations::duplicatesKeepAction(2), QStringLiteral("حذف نسختين"));
    QCOMPARE(AppLocalizations::bulkDeleteCategoriesMessage(0, 1),
             QStringLiteral("سيؤدي هذا أيضًا إلى نقل رابط واحد إلى سلة المهملات."));
    QCOMPARE(AppLocalizations::deleteCategoryImpactMessage(QStringLiteral("عمل"), 2, 5),
             QStringLiteral("يحتوي \"عمل\" على 2 تصنيفات فرعية و5 روابط. ماذا تريد أن تفعل؟"));
    QCOMPARE(BookmarkImportMessages::confirmationParagraphs(ImportPlan{}).value(0),
             QStringLiteral("ستتم إضافة لا تصنيفات جديدة ولا روابط جديدة."));
}

void TstLocalization::englishCountedForms()
{
    AppTranslations::apply(QStringLiteral("en"));
    QCOMPARE(AppLocalizations::categoryLinkCount(0), QStringLiteral("0 links"));
    QCOMPARE(AppLocalizations::categoryLinkCount(1), QStringLiteral("1 link"));
    QCOMPARE(AppLocalizations::categoryLinkCount(2), QStringLiteral("2 links"));
    QCOMPARE(AppLocalizations::categorySubcategoryCount(1), QStringLiteral("1 category"));
    QCOMPARE(AppLocalizations::categorySubcategoryCount(12345), QStringLiteral("12345 categories"));
    QCOMPARE(AppLocalizations::duplicatesCopies(2), QStringLiteral("2 copies"));
    QCOMPARE(AppLocalizations::duplicatesKeepAction(1), QStringLiteral("Delete 1 copy"));
    QCOMPARE(AppLocalizations::duplicatesKeepAction(3), QStringLiteral("Delete 3 copies"));
    QCOMPARE(AppLocalizations::duplicatesSummary(1, 2), QStringLiteral("1 duplicate · 2 extra copies"));
    QCOMPARE(AppLocalizations::duplicatesSummary(0, 0), QStringLiteral("0 duplicates · 0 extra copies"));
    QCOMPARE(AppLocalizations::bulkDeleteCategoriesMessage(0, 1), QStringLiteral("This also moves 1 link to Trash."));
    QCOMPARE(AppLocalizations::bulkDeleteCategoriesMessage(2, 3),
             QStringLiteral("This also moves 2 subcategories and 3 links to Trash."));
    QCOMPARE(AppLocalizations::deleteCategoryImpactMessage(QStringLiteral("Work"), 1, 1),
             QStringLiteral("\"Work\" contains 1 subcategory and 1 link. What would you like to do?"));
    // Both zero forms of the import preview.
    QCOMPARE(BookmarkImportMessages::confirmationParagraphs(ImportPlan{}).value(0),
             QStringLiteral("No new categories and no new links will be added."));
}

void TstLocalization::toolkitTextsFollowTheLanguage()
{
    AppTranslations::apply(QStringLiteral("ar"));
    QCOMPARE(AppTranslations::current(), QStringLiteral("ar"));
    // Qt's own catalog answers for the toolkit's contexts.
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    QVERIFY2(cancel != QLatin1String("Cancel"), qPrintable(cancel));
    QCOMPARE(QLocale().language(), QLocale::Arabic);
    AppTranslations::apply(QStringLiteral("en"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    QCOMPARE(QLocale().language(), QLocale::English);
}

QTEST_GUILESS_MAIN(TstLocalization)
#include "tst_localization.moc"
