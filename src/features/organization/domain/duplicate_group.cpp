/*
 * Chooses which copy of a group to keep and lists the ids of the others, for the suggested keeper
 * or any other.
 */
#include "features/organization/domain/duplicate_group.h"

#include <algorithm>

namespace {
bool hasDescription(const Link &l)
{
    return l.description && !l.description->trimmed().isEmpty();
}
} // namespace

QString DuplicateGroup::suggestedKeeperId() const
{
    if (links.isEmpty())
        return QString();
    // Each test decides only when those before it tie, so a newer favourite beats an older link
    // with a description.
    const auto better = [](const Link &a, const Link &b) {
        if (a.isFavorite != b.isFavorite)
            return a.isFavorite;
        const bool da = hasDescription(a);
        const bool db = hasDescription(b);
        if (da != db)
            return da;
        if (a.createdAt != b.createdAt)
            return a.createdAt < b.createdAt;
        return a.id < b.id;
    };
    // The best copy counts as the smallest; the empty list was ruled out above, so there is an
    // element to read.
    return std::min_element(links.cbegin(), links.cend(), better)->id;
}

QSet<QString> DuplicateGroup::othersThan(const QString &keeperId) const
{
    QSet<QString> out;
    for (const Link &l : links) {
        if (l.id != keeperId)
            out.insert(l.id);
    }
    return out;
}
