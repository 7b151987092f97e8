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

    friend bool operator==(const BookmarkFolder &, const BookmarkFolder &) = default;
};
