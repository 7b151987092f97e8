#pragma once

#include "features/categories/domain/category.h"
#include "features/links/domain/link.h"

#include <QList>

// What a bookmark import would do. Applied as computed: nothing is checked
// again between the preview and the write.
struct ImportPlan {
    QList<Category> newCategories; // parents before children
    QList<Link> newLinks;
    int duplicates = 0;          // target category already holds the normalised URL
    int unplaceable = 0;         // would land at the top level, outside any category
    int mergedCategories = 0;    // distinct pre-existing categories that received a folder

    bool isEmpty() const { return newCategories.isEmpty() && newLinks.isEmpty(); }

    friend bool operator==(const ImportPlan &, const ImportPlan &) = default;
};
