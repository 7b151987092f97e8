/*
 * Turns the counts of an import plan into the sentences shown before and after an import. Small
 * helpers word one count each, and the public methods join their results with templates and
 * optional notes. Nothing is stored between calls, so each text depends only on the plan passed in
 * and the translations loaded at that moment. Texts that hold %n are passed the count, which picks
 * the plural form and replaces %n.
 */
#include "features/bookmark_import/domain/bookmark_import_messages.h"

#include <QCoreApplication>

namespace {

// The one-forms are chosen here, the rest go through the catalog's plural rules.
QString newCategoriesPart(qsizetype n)
{
    // Capitalised because this part opens the confirmation sentence: 0 categories and 3 links read
    // "No new categories and 3 new links will be added."
    if (n == 0)
        return QCoreApplication::translate("BookmarkImport", "No new categories");
    // Without a loaded translation Qt only replaces %n and picks no plural form, so 1 would come
    // out as "1 new categories".
    if (n == 1)
        return QCoreApplication::translate("BookmarkImport", "1 new category");
    return QCoreApplication::translate("BookmarkImport", "%n new categories", nullptr, int(n));
}

QString newLinksPart(qsizetype n)
{
    // Lower case, unlike the categories part, because it follows "and" in the middle of the
    // sentence.
    if (n == 0)
        return QCoreApplication::translate("BookmarkImport", "no new links");
    if (n == 1)
        return QCoreApplication::translate("BookmarkImport", "1 new link");
    return QCoreApplication::translate("BookmarkImport", "%n new links", nullptr, int(n));
}

QString categoriesCount(qsizetype n)
{
    // Zero has no wording of its own here: an import of one link into an existing category reads
    // "Imported 0 categories and 1 link".
    if (n == 1)
        return QCoreApplication::translate("BookmarkImport", "1 category");
    return QCoreApplication::translate("BookmarkImport", "%n categories", nullptr, int(n));
}

QString linksCount(qsizetype n)
{
    if (n == 1)
        return QCoreApplication::translate("BookmarkImport", "1 link");
    return QCoreApplication::translate("BookmarkImport", "%n links", nullptr, int(n));
}

// Why bookmarks of the file are left out although they are in a folder.
QString notWebAddressesNote(int n)
{
    // Holds the clause without its full stop, which is a catalog entry of its own; a translation
    // that ends in a stop would show two.
    const QString count = n == 1
        ? QCoreApplication::translate("BookmarkImport", "1 bookmark is not a web address (such as place: or javascript:) and is skipped")
        : QCoreApplication::translate("BookmarkImport",
                                      "%n bookmarks are not web addresses (such as place: or javascript:) and are skipped",
                                      nullptr, n);
    return count + QCoreApplication::translate("BookmarkImport", ".");
}

} // namespace

QString BookmarkImportMessages::emptyPlanMessage(const ImportPlan &plan)
{
    // Duplicates and unplaceable bookmarks prove that the file held usable bookmarks. Skipped
    // addresses do not count here: a file with just three javascript: entries gives "No bookmarks
    // found in that file." followed by the note on those three.
    QString message = plan.duplicates + plan.unplaceable == 0
        ? QCoreApplication::translate("BookmarkImport", "No bookmarks found in that file.")
        : QCoreApplication::translate("BookmarkImport", "There's nothing new to import from that file.");
    if (plan.notWebAddresses > 0)
        message += u' ' + notWebAddressesNote(plan.notWebAddresses);
    return message;
}

QString BookmarkImportMessages::confirmationTitle()
{
    return QCoreApplication::translate("BookmarkImport", "Import bookmarks?");
}

QString BookmarkImportMessages::confirmLabel()
{
    return QCoreApplication::translate("BookmarkImport", "Import browser bookmarks");
}

QStringList BookmarkImportMessages::confirmationParagraphs(const ImportPlan &plan)
{
    QStringList paragraphs;
    // Both parts go into one arg() call, which fills %1 and %2 in a single pass, so inserted text
    // is never searched for further place markers.
    paragraphs << QCoreApplication::translate("BookmarkImport", "%1 and %2 will be added.")
                      .arg(newCategoriesPart(plan.newCategories.size()), newLinksPart(plan.newLinks.size()));
    // The paragraphs from here on appear only for counts above zero, so a plan that merges and
    // skips nothing yields just the summary.
    if (const int n = plan.mergedCategories; n > 0) {
        const QString count = n == 1
            ? QCoreApplication::translate("BookmarkImport", "1 existing category will be added to")
            : QCoreApplication::translate("BookmarkImport", "%n existing categories will be added to", nullptr, n);
        paragraphs << count + QCoreApplication::translate("BookmarkImport", ". Nothing is replaced or deleted.");
    }
    if (const int n = plan.duplicates; n > 0) {
        const QString count = n == 1
            ? QCoreApplication::translate("BookmarkImport", "1 bookmark is already saved and will be skipped")
            : QCoreApplication::translate("BookmarkImport", "%n bookmarks are already saved and will be skipped", nullptr, n);
        paragraphs << count + QCoreApplication::translate("BookmarkImport", ".");
    }
    // This note also tells the user how to keep these bookmarks, since a destination category
    // gives them a place.
    if (const int n = plan.unplaceable; n > 0) {
        const QString count = n == 1
            ? QCoreApplication::translate("BookmarkImport", "1 bookmark sits outside any folder and will be skipped")
            : QCoreApplication::translate("BookmarkImport", "%n bookmarks sit outside any folder and will be skipped", nullptr,
                                          n);
        paragraphs << count + QCoreApplication::translate("BookmarkImport", ". Choose a category instead of the top level to keep them.");
    }
    if (plan.notWebAddresses > 0)
        paragraphs << notWebAddressesNote(plan.notWebAddresses);
    return paragraphs;
}

QString BookmarkImportMessages::successMessage(const ImportPlan &plan)
{
    QString message = QCoreApplication::translate("BookmarkImport", "Imported %1 and %2")
                          .arg(categoriesCount(plan.newCategories.size()), linksCount(plan.newLinks.size()));
    // The three reasons are added into one number: 2 duplicates, 1 unplaceable and 1 address that
    // is not a web address end the message with " · 4 bookmarks skipped".
    if (const int skipped = plan.duplicates + plan.unplaceable + plan.notWebAddresses; skipped > 0) {
        const QString part = skipped == 1
            ? QCoreApplication::translate("BookmarkImport", "1 bookmark skipped")
            : QCoreApplication::translate("BookmarkImport", "%n bookmarks skipped", nullptr, skipped);
        message += QStringLiteral(" · ") + part;
    }
    return message;
}
