#pragma once

#include "core/utils/instant.h"
#include "features/categories/domain/category.h"
#include "features/links/domain/link.h"

#include <QList>
#include <variant>

// One row of the trash: the record, the whole days it has left and the
// instant it will be deleted. Rebuilt from the current time whenever a
// trashed list is delivered again.
struct TrashedItem {
    std::variant<Category, Link> item;
    int daysLeft = 0;
    Instant deletesOn;

    bool isCategory() const { return std::holds_alternative<Category>(item); }
    const Category *category() const { return std::get_if<Category>(&item); }
    const Link *link() const { return std::get_if<Link>(&item); }

    // Whole days from now until the deletion date, truncated, never below 0.
    static int daysLeftUntil(Instant deletesOn, Instant now);

    // Records without a deletion time are treated as trashed just now.
    static TrashedItem of(const Category &category, Instant now);
    static TrashedItem of(const Link &link, Instant now);
    static QList<TrashedItem> fromCategories(const QList<Category> &categories, Instant now);
    static QList<TrashedItem> fromLinks(const QList<Link> &links, Instant now);

    friend bool operator==(const TrashedItem &, const TrashedItem &) = default;
};
