#pragma once

#include "features/categories/domain/category.h"
#include "features/links/domain/link.h"

#include <QList>

// The categories and links that match one query, in the stores' order.
struct SearchResults {
    QList<Category> categories;
    QList<Link> links;

    bool isEmpty() const { return categories.isEmpty() && links.isEmpty(); }
    friend bool operator==(const SearchResults &, const SearchResults &) = default;
};
