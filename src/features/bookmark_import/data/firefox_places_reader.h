#pragma once

#include "features/bookmark_import/domain/bookmark_folder.h"

#include <QString>

// Reads the bookmarks of a Firefox profile (or a fork's) from its
// places.sqlite into the tree an HTML import makes: the menu, toolbar,
// other and mobile roots as folders by their names in Firefox, titles,
// addresses, the dates added and modified, and a bookmark's description
// where the profile keeps one (the item annotation older versions write).
// Tags and separators are left out; only http and https bookmarks with a host
// are kept, the others counted per folder.
//
// The database (with its write-ahead log) is copied into a private folder
// and read there: the browser's files are only read as bytes, so reading
// never waits for the browser, never blocks it and never changes its files,
// also while it runs, and still sees the changes a running Firefox keeps in
// its log. Throws
// BrowserBookmarksRefused when the file cannot be read as a places database
// or its folders nest deeper than an import reads.
BookmarkFolder readFirefoxPlaces(const QString &placesPath);
