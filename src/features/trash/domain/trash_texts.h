#pragma once

#include <QString>

// The trash's own texts, translated in the "Trash" context.
class TrashTexts {
public:
    // "Deletes today" for 0, "1 day left", "{n} days left".
    static QString daysLeft(int days);
    static QString title();
    static QString emptyTrashAction();
    static QString emptyTitle();
    static QString emptyMessage();
    static QString deletePermanentlyTitle();
    static QString deletePermanentlyMessage();
    static QString deletePermanentlyAction();
    static QString emptyTrashTitle();
    static QString emptyTrashMessage();
    static QString restored();
    static QString restoreAction();
    // "Deletes on {date}".
    static QString deletesOn(const QString &date);
    static QString categoriesSection();
    static QString linksSection();
    static QString somethingWentWrong();
};
