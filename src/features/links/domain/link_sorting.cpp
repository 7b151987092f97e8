/*
 * Sorts links by computing each one's sort values once, sorting these light entries, and building
 * the result list from them. The entries point into the input list, which must stay unchanged
 * until undecorate has run.
 */
#include "features/links/domain/link_sorting.h"

#include "core/sorting/keyed_sort.h"

#include <algorithm>

using namespace KeyedSort;

namespace {

// Dates become plain integers, so one comparator serves every date field. Sorting by name takes
// the branch that ignores this value, hence the 0.
qint64 linkFieldValue(const Link &link, SortField field)
{
    switch (field) {
    case SortField::name:
        return 0;
    case SortField::dateCreated:
        return link.createdAt.micros();
    case SortField::dateModified:
        return link.updatedAt.micros();
    case SortField::dateOpened:
        return link.lastOpenedAt.value_or(Instant()).micros();
    }
    return 0;
}

} // namespace

QList<Link> sortLinks(const QList<Link> &links, const SortOption &option)
{
    std::vector<Decorated<Link>> entries(size_t(links.size()));
    for (qsizetype i = 0; i < links.size(); ++i) {
        const Link &link = links[i];
        auto &e = entries[size_t(i)];
        e.fieldValue = linkFieldValue(link, option.field);
        e.item = &link;
    }
    std::u16string keyBuffer;
    setKeys(entries, keyBuffer, [](const Link &l) { return QStringView(l.title); });
    // One comparator per field kind and direction, so the comparison itself
    // does not branch on them.
    const auto byKey = [](const auto &a, const auto &b) { return compareKeyId(a, b); };
    // Comparing instead of subtracting avoids overflow for values far apart. Equal values fall
    // through to the key and id.
    const auto byValue = [byKey](const auto &a, const auto &b) {
        if (a.fieldValue != b.fieldValue)
            return a.fieldValue < b.fieldValue ? -1 : 1;
        return byKey(a, b);
    };
    // Descending swaps the arguments instead of negating the test: a negated "less" would be true
    // for equal entries, which std::sort does not allow.
    const bool ascending = option.direction == SortDirection::ascending;
    if (option.field == SortField::name) {
        if (ascending)
            std::sort(entries.begin(), entries.end(), [&](const auto &a, const auto &b) { return byKey(a, b) < 0; });
        else
            std::sort(entries.begin(), entries.end(), [&](const auto &a, const auto &b) { return byKey(b, a) < 0; });
    } else {
        if (ascending)
            std::sort(entries.begin(), entries.end(), [&](const auto &a, const auto &b) { return byValue(a, b) < 0; });
        else
            std::sort(entries.begin(), entries.end(), [&](const auto &a, const auto &b) { return byValue(b, a) < 0; });
    }
    return undecorate(entries);
}
