/*
 * Supplies the texts of the trash, translated anew at each call, so a repeated call after a
 * language change gives the new language. The literals are also the lookup keys of the
 * translations: rewording one here detaches it from its existing translations.
 */
#include "features/trash/domain/trash_texts.h"

#include <QCoreApplication>

QString TrashTexts::daysLeft(int days)
{
    // Zero stands for less than one whole day, as TrashedItem truncates; a negative count gets the
    // same text.
    if (days <= 0)
        return QCoreApplication::translate("Trash", "Deletes today");
    if (days == 1)
        return QCoreApplication::translate("Trash", "1 day left");
    // Qt replaces %n with the count and picks the plural form from the loaded translation, so 12
    // gives "12 days left". Counts from 2 up arrive here.
    return QCoreApplication::translate("Trash", "%n days left", nullptr, days);
}

QString TrashTexts::title() { return QCoreApplication::translate("Trash", "Trash"); }
QString TrashTexts::emptyTrashAction() { return QCoreApplication::translate("Trash", "Empty Trash"); }
QString TrashTexts::emptyTitle() { return QCoreApplication::translate("Trash", "Trash is empty"); }
// The 30 is written into the text and doesn't follow TrashPolicy::retentionSeconds; change them
// together.
QString TrashTexts::emptyMessage() { return QCoreApplication::translate("Trash", "Deleted categories and links stay here for 30 days."); }
QString TrashTexts::deletePermanentlyTitle() { return QCoreApplication::translate("Trash", "Delete permanently?"); }
QString TrashTexts::deletePermanentlyMessage()
{
    return QCoreApplication::translate("Trash", "This item will be permanently deleted. This can't be undone.");
}
QString TrashTexts::deletePermanentlyAction() { return QCoreApplication::translate("Trash", "Delete permanently"); }
QString TrashTexts::emptyTrashTitle() { return QCoreApplication::translate("Trash", "Empty Trash?"); }
QString TrashTexts::emptyTrashMessage()
{
    return QCoreApplication::translate("Trash", "All items in Trash will be permanently deleted. This can't be undone.");
}
QString TrashTexts::restored() { return QCoreApplication::translate("Trash", "Restored"); }
QString TrashTexts::restoreAction() { return QCoreApplication::translate("Trash", "Restore"); }
QString TrashTexts::deletesOn(const QString &date)
{
    // The date comes in already formatted, so its locale is the caller's choice.
    return QCoreApplication::translate("Trash", "Deletes on %1").arg(date);
}
QString TrashTexts::categoriesSection() { return QCoreApplication::translate("Trash", "Categories"); }
QString TrashTexts::linksSection() { return QCoreApplication::translate("Trash", "Links"); }
QString TrashTexts::somethingWentWrong() { return QCoreApplication::translate("Trash", "Something went wrong"); }
