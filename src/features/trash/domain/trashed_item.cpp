/*
 * Builds trash rows from categories or links by adding the retention time to the deletion time and
 * counting the whole days left. The same `now` serves a whole list, so its rows agree with each
 * other.
 */
#include "features/trash/domain/trashed_item.h"

#include "features/trash/domain/trash_policy.h"

namespace {
constexpr std::int64_t microsPerDay = 86400LL * 1000000LL;
}

int TrashedItem::daysLeftUntil(Instant deletesOn, Instant now)
{
    const std::int64_t diff = deletesOn.micros() - now.micros();
    if (diff <= 0)
        return 0;
    // Division drops the started day: 29 days and 23 hours left give 29.
    return static_cast<int>(diff / microsPerDay);
}

TrashedItem TrashedItem::of(const Category &category, Instant now)
{
    // With no deletion time `now` stands in, which gives the full 30 days.
    const Instant deletesOn = TrashPolicy::deletionDateFor(category.deletedAt.value_or(now));
    return TrashedItem{category, daysLeftUntil(deletesOn, now), deletesOn};
}

TrashedItem TrashedItem::of(const Link &link, Instant now)
{
    const Instant deletesOn = TrashPolicy::deletionDateFor(link.deletedAt.value_or(now));
    return TrashedItem{link, daysLeftUntil(deletesOn, now), deletesOn};
}

QList<TrashedItem> TrashedItem::fromCategories(const QList<Category> &categories, Instant now)
{
    QList<TrashedItem> out;
    out.reserve(categories.size());
    // Keeps the order of the input, which the rows model relies on.
    for (const Category &c : categories)
        out.push_back(of(c, now));
    return out;
}

QList<TrashedItem> TrashedItem::fromLinks(const QList<Link> &links, Instant now)
{
    QList<TrashedItem> out;
    out.reserve(links.size());
    for (const Link &l : links)
        out.push_back(of(l, now));
    return out;
}
