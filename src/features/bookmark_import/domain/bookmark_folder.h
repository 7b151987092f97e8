#pragma once

#include "features/bookmark_import/domain/parsed_bookmark.h"

#include <QList>
#include <QString>

// One folder of a parsed bookmark file; the root folder's name is empty.
// Sub-folders and bookmarks keep file order.
struct BookmarkFolder {
    QString name;
    QList<BookmarkFolder> folders;
    QList<ParsedBookmark> bookmarks;
    // Bookmarks of this folder left out because their address is not a web
    // address (place:, javascript:, file:, none at all, …).
    int notWebAddresses = 0;

    friend bool operator==(const BookmarkFolder &, const BookmarkFolder &) = default;
};
