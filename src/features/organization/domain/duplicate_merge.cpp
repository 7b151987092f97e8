/*
 * Computes the row that remains when copies of one address are merged, working on values alone.
 * The fold starts from the keeper's row and overwrites just the combined fields, so the rest stays
 * the keeper's. One age order serves both the default keeper and the search for a filled text.
 */
#include "features/organization/domain/duplicate_merge.h"

#include "core/utils/outside_values.h"

#include <algorithm>

namespace {

bool blank(const std::optional<QString> &text)
{
    return !text || text->trimmed().isEmpty();
}

// The keeper's own text, or the first one of the copies (oldest first) that
// is not blank; the keeper's (possibly blank) text when none has one.
std::optional<QString> firstFilled(const std::optional<QString> &own, const QList<Link> &copies,
                                   std::optional<QString> Link::*field)
{
    if (!blank(own))
        return own;
    for (const Link &copy : copies) {
        if (!blank(copy.*field))
            return copy.*field;
    }
    return own;
}

bool olderThan(const Link &a, const Link &b)
{
    // The id breaks ties, so copies created at the same instant still have one fixed order.
    if (a.createdAt != b.createdAt)
        return a.createdAt < b.createdAt;
    return a.id < b.id;
}

} // namespace

Link foldDuplicateCopies(const Link &keeper, const QList<Link> &copies, const std::optional<QString> &categoryId,
                         Instant now)
{
    QList<Link> ordered = copies;
    // Sorted here because firstFilled takes the first match, whatever order the caller passed.
    std::stable_sort(ordered.begin(), ordered.end(), olderThan);
    Link out = keeper;
    out.isFavorite = std::any_of(ordered.cbegin(), ordered.cend(), [](const Link &l) { return l.isFavorite; });
    // Starts at zero, not at the keeper's count, so the keeper must be in the list exactly once: 3
    // opens on it and 4 on another copy give 7.
    qint64 opens = 0;
    std::optional<Instant> lastOpened;
    for (const Link &copy : ordered) {
        opens = addOpenCounts(opens, copy.openCount);
        if (copy.lastOpenedAt && (!lastOpened || *lastOpened < *copy.lastOpenedAt))
            lastOpened = copy.lastOpenedAt;
    }
    out.openCount = opens;
    out.lastOpenedAt = lastOpened;
    out.description = firstFilled(keeper.description, ordered, &Link::description);
    out.websiteName = firstFilled(keeper.websiteName, ordered, &Link::websiteName);
    if (categoryId && !categoryId->isEmpty())
        out.categoryId = *categoryId;
    out.updatedAt = now;
    return out;
}

QString oldestCopyId(const QList<Link> &copies)
{
    // An empty list yields cend, which must not be dereferenced; the caller gets an empty id.
    const auto oldest = std::min_element(copies.cbegin(), copies.cend(), olderThan);
    return oldest == copies.cend() ? QString() : oldest->id;
}

QSet<QString> DuplicateMerge::trashedIds() const
{
    QSet<QString> ids;
    for (const Link &link : trashedBefore)
        ids.insert(link.id);
    return ids;
}
