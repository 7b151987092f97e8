#pragma once

#include "features/bookmark_import/domain/bookmark_folder.h"

#include <QByteArrayView>
#include <QString>

// Folders nested deeper than this are left out of the tree: no browser writes
// such files, and a bound keeps every walk over the tree shallow.
inline constexpr int kMaxBookmarkFolderDepth = 128;

// Reads a browser bookmark export (the Netscape bookmark HTML format) with the
// browsers' own HTML tree-building rules. Never fails: any text gives a tree,
// possibly empty. Only http and https bookmarks with a host are kept.
BookmarkFolder parseNetscapeBookmarks(const QString &html);

// As above, straight from the file's bytes: malformed UTF-8 is replaced by
// the HTML parser, never refused, and no UTF-16 copy of a large file is made.
// Attributes the reader never looks at, inline site icons first, are taken
// out before parsing (withoutUnreadAttributes). `stripUnreadFirst` false
// parses the bytes exactly as given.
BookmarkFolder parseNetscapeBookmarksUtf8(QByteArrayView html, bool stripUnreadFirst = true);
