/*
 * Turns counts, names and a deletion impact into finished, translated sentences for the
 * bulk-action screens. Titles are made in two steps: a private helper picks the counted noun
 * phrase, which then fills the %1 slot of a sentence, so the plural and the sentence are looked up
 * separately. Result messages are whole sentences with plural forms of their own. Nothing is
 * cached: a string keeps the language it was built in until it is asked for again.
 */
#include "features/bulk_actions/domain/bulk_action_texts.h"

#include "core/l10n/app_localizations.h"

#include <QCoreApplication>

namespace {

// One has a fixed string with no number to fill in. Anything else, 0 included, uses the plural
// entry, where translate() replaces %n by n and takes the form from the loaded translation;
// untranslated, 0 gives "0 links".
QString linksCount(int n)
{
    if (n == 1)
        return QCoreApplication::translate("BulkActions", "1 link");
    return QCoreApplication::translate("BulkActions", "%n links", nullptr, n);
}

QString categoriesCount(int n)
{
    if (n == 1)
        return QCoreApplication::translate("BulkActions", "1 category");
    return QCoreApplication::translate("BulkActions", "%n categories", nullptr, n);
}

} // namespace

QString BulkActionTexts::selectedTitle(int count)
{
    return QCoreApplication::translate("BulkActions", "%1 selected").arg(count);
}

QString BulkActionTexts::moveLinksTitle(int count)
{
    // With 3 the helper yields "3 links" and the title reads "Move 3 links to…".
    return QCoreApplication::translate("BulkActions", "Move %1 to…").arg(linksCount(count));
}

QString BulkActionTexts::moveCategoriesTitle(int count)
{
    // Shares its sentence with the link title, so one translation has to fit both noun phrases.
    return QCoreApplication::translate("BulkActions", "Move %1 to…").arg(categoriesCount(count));
}

QString BulkActionTexts::moveHere()
{
    return QCoreApplication::translate("BulkActions", "Move here");
}

QString BulkActionTexts::deleteLinksTitle(int count)
{
    return QCoreApplication::translate("BulkActions", "Delete %1?").arg(linksCount(count));
}

QString BulkActionTexts::deleteCategoriesTitle(int count)
{
    return QCoreApplication::translate("BulkActions", "Delete %1?").arg(categoriesCount(count));
}

QString BulkActionTexts::movedToTrashNotice()
{
    return QCoreApplication::translate("BulkActions", "They will be moved to Trash.");
}

QString BulkActionTexts::deleteCategoriesMessage(const BulkDeletionImpact &impact)
{
    // The short notice is enough only when both counts are 0; {0, 3} still gets the detailed
    // sentence.
    if (impact.isEmpty())
        return movedToTrashNotice();
    // The same sentence as the catalog's own, so both places read alike.
    return AppLocalizations::bulkDeleteCategoriesMessage(impact.subcategories, impact.links);
}

QString BulkActionTexts::deleteAction()
{
    return QCoreApplication::translate("BulkActions", "Delete");
}

QString BulkActionTexts::itemsMoved(int count)
{
    if (count == 1)
        return QCoreApplication::translate("BulkActions", "1 item moved");
    return QCoreApplication::translate("BulkActions", "%n items moved", nullptr, count);
}

QString BulkActionTexts::movedTo(const QString &place)
{
    // arg() runs once, so a place name that itself contains "%1" is inserted unchanged.
    return QCoreApplication::translate("BulkActions", "Moved to %1").arg(place);
}

QString BulkActionTexts::linksAddedToFavorites(int count)
{
    if (count == 1)
        return QCoreApplication::translate("BulkActions", "1 link added to Favorites");
    return QCoreApplication::translate("BulkActions", "%n links added to Favorites", nullptr, count);
}

QString BulkActionTexts::linksRemovedFromFavorites(int count)
{
    if (count == 1)
        return QCoreApplication::translate("BulkActions", "1 link removed from Favorites");
    return QCoreApplication::translate("BulkActions", "%n links removed from Favorites", nullptr, count);
}

QString BulkActionTexts::itemsMovedToTrash(int count)
{
    if (count == 1)
        return QCoreApplication::translate("BulkActions", "1 item moved to Trash");
    return QCoreApplication::translate("BulkActions", "%n items moved to Trash", nullptr, count);
}

QString BulkActionTexts::undo() { return QCoreApplication::translate("BulkActions", "Undo"); }
QString BulkActionTexts::cancel() { return QCoreApplication::translate("BulkActions", "Cancel"); }
QString BulkActionTexts::selectAll() { return QCoreApplication::translate("BulkActions", "Select all"); }
QString BulkActionTexts::addToFavorites() { return QCoreApplication::translate("BulkActions", "Add to favorites"); }
QString BulkActionTexts::removeFromFavorites()
{
    return QCoreApplication::translate("BulkActions", "Remove from favorites");
}
QString BulkActionTexts::move() { return QCoreApplication::translate("BulkActions", "Move"); }
