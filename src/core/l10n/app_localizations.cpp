/*
 * Produces the counted messages by passing each count to Qt's translation lookup, which picks the
 * plural form and fills in %n. A message with two counts is assembled from separately translated
 * phrases, since one lookup takes a single count.
 */
#include "core/l10n/app_localizations.h"

#include <QCoreApplication>

namespace {
// The default n of -1 means that the message has no count.
QString tr(const char *source, const char *disambiguation = nullptr, int n = -1)
{
    return QCoreApplication::translate("AppLocalizations", source, disambiguation, n);
}
} // namespace

QString AppLocalizations::categoryLinkCount(int count)
{
    return tr("%n link(s)", "category link count", count);
}

QString AppLocalizations::categorySubcategoryCount(int count)
{
    return tr("%n category(ies)", "category subcategory count", count);
}

QString AppLocalizations::deleteCategoryImpactMessage(const QString &name, int subcategories, int links)
{
    // The arguments are replaced in one pass, so a category name that itself contains "%2" is left
    // as it is.
    return tr("\"%1\" contains %2 and %3. What would you like to do?")
        .arg(name, tr("%n subcategory(ies)", "deletion impact", subcategories),
             tr("%n link(s)", "deletion impact", links));
}

QString AppLocalizations::bulkDeleteCategoriesMessage(int subcategories, int links)
{
    // No subcategories: the sentence names only the links, in both languages.
    const QString s = subcategories == 0 ? QString() : tr("%n subcategory(ies) and ", "bulk delete", subcategories);
    // With 0 subcategories %1 becomes empty and the links phrase follows "moves" directly;
    // otherwise the first phrase brings its own "and" and trailing space.
    return tr("This also moves %1%2 to Trash.").arg(s, tr("%n link(s)", "bulk delete", links));
}

QString AppLocalizations::duplicatesSummary(int groups, int extraCopies)
{
    return tr("%1 · %2", "duplicates summary")
        .arg(tr("%n duplicate(s)", "duplicates summary", groups),
             tr("%n extra copy(ies)", "duplicates summary", extraCopies));
}

QString AppLocalizations::duplicatesCopies(int count)
{
    return tr("%n copies", "duplicate group size", count);
}

QString AppLocalizations::duplicatesKeepAction(int count)
{
    return tr("Delete %n copy(ies)", "keep one duplicate", count);
}

QString AppLocalizations::pluralCategory(const QString &languageCode, int count)
{
    if (languageCode == QLatin1String("ar")) {
        // The exact tests use count and the ranges use its last two digits: 103 gives 3, "few";
        // 111 gives 11, "many"; 100, 101 and 102 give 0 to 2 and fall through to "other".
        const int mod = count % 100;
        if (count == 0)
            return QStringLiteral("zero");
        if (count == 1)
            return QStringLiteral("one");
        if (count == 2)
            return QStringLiteral("two");
        if (mod >= 3 && mod <= 10)
            return QStringLiteral("few");
        if (mod >= 11 && mod <= 99)
            return QStringLiteral("many");
        return QStringLiteral("other");
    }
    // Every language code but "ar" lands here, and zero counts as "other".
    return count == 1 ? QStringLiteral("one") : QStringLiteral("other");
}
