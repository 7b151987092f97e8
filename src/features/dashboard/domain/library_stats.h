#pragma once

#include <QtGlobal>

// How many categories, links and favourite links the library holds,
// trashed records not counted.
struct LibraryStats {
    qint64 categories = 0;
    qint64 links = 0;
    qint64 favorites = 0;

    // The dashboard shows its "Nothing to show yet" message for this.
    bool isEmptyLibrary() const { return categories == 0 && links == 0; }
    friend bool operator==(const LibraryStats &, const LibraryStats &) = default;
};
