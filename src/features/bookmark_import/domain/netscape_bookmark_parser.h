#pragma once

#include "features/bookmark_import/domain/bookmark_folder.h"

#include <QString>

// Folders nested deeper than this are left out of the tree: no browser writes
// such files, and a bound keeps every walk over the tree shallow.
inline constexpr int kMaxBookmarkFolderDepth = 128;

// Reads a browser bookmark export (the Netscape bookmark HTML format) with the
// browsers' own HTML tree-building rules. Never fails: any text gives a tree,
// possibly empty. Only http and https bookmarks with a host are kept.
BookmarkFolder parseNetscapeBookmarks(const QString &html);
