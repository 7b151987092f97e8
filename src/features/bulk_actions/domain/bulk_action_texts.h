#pragma once

#include "features/bulk_actions/domain/bulk_deletion_impact.h"

#include <QString>

// The texts of the selection title bar, the bulk-action dialogs and their
// result messages, translated in the "BulkActions" context. Counts of 0, 1
// and 2 that have a form of their own are chosen here; the rest go through
// the catalog's plural forms.
class BulkActionTexts {
public:
    static QString selectedTitle(int count);      // "{count} selected"
    static QString moveLinksTitle(int count);     // "Move 1 link to…"
    static QString moveCategoriesTitle(int count);
    static QString moveHere();
    static QString deleteLinksTitle(int count);   // "Delete 2 links?"
    static QString deleteCategoriesTitle(int count);
    static QString movedToTrashNotice();          // "They will be moved to Trash."
    // The category delete confirmation's text for what the delete drags along.
    static QString deleteCategoriesMessage(const BulkDeletionImpact &impact);
    static QString deleteAction();
    static QString itemsMoved(int count);
    static QString movedTo(const QString &place);  // "Moved to {place}"          // "1 item moved" / "{m} items moved", also for 0
    static QString linksAddedToFavorites(int count);
    static QString linksRemovedFromFavorites(int count);
    static QString itemsMovedToTrash(int count);
    static QString undo();
    static QString cancel();
    static QString selectAll();
    static QString addToFavorites();
    static QString removeFromFavorites();
    static QString move();
};
