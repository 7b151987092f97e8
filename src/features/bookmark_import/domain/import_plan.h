#pragma once

#include "features/categories/domain/category.h"
#include "features/links/domain/link.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A site icon a bookmark file held inline, to be stored for the icon's host
// when the plan is applied. `links` index the plan's new links that show it;
// they carry its address as their favicon URL.
struct ImportedIcon {
    QString host;
    QByteArray bytes;
    QList<qsizetype> links;

    friend bool operator==(const ImportedIcon &, const ImportedIcon &) = default;
};

// What a bookmark import would do. Applied as computed: nothing is checked
// again between the preview and the write.
struct ImportPlan {
    QList<Category> newCategories; // parents before children
    QList<Link> newLinks;
    int duplicates = 0;          // target category already holds the normalised URL
    int unplaceable = 0;         // would land at the top level, outside any category
    int mergedCategories = 0;    // distinct pre-existing categories that received a folder
    int notWebAddresses = 0;     // bookmarks whose address is not a web address
    QList<ImportedIcon> icons;   // one per icon host

    bool isEmpty() const { return newCategories.isEmpty() && newLinks.isEmpty(); }

    friend bool operator==(const ImportPlan &, const ImportPlan &) = default;
};
