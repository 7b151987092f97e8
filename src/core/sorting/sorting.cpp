/*
 * Sorts links and categories through a temporary vector of decorated entries: fill one entry per
 * record, sort the entries, then copy the records out in that order. Both sorts share the
 * comparison of field, key and id; sortCategories() puts the pinned flag in front of it. Entries
 * point into the caller's list, which has to stay unchanged until undecorate() has copied from it.
 */
#include "core/sorting/sorting.h"

#include "core/sorting/text_order.h"
#include "core/utils/lower_case.h"

#include <algorithm>
#include <vector>

namespace {

// Each item is decorated once with its lower-cased key and the value of the
// sort field, so a comparison neither lower-cases nor looks into the record.
template <typename Item>
struct Decorated {
    QString key;
    qint64 fieldValue = 0;
    bool fieldMissing = false; // categories only: never opened
    bool pinned = false;       // categories only
    const Item *item = nullptr;
};

template <typename Item>
int compareFieldKeyId(const Decorated<Item> &a, const Decorated<Item> &b, SortField field)
{
    // For a sort by name the key below is the field itself, so the field value is skipped.
    if (field != SortField::name) {
        // Missing ranks below each present value, so it comes first ascending and last descending.
        if (a.fieldMissing != b.fieldMissing)
            return a.fieldMissing ? -1 : 1;
        if (a.fieldValue != b.fieldValue)
            return a.fieldValue < b.fieldValue ? -1 : 1;
    }
    if (const int r = compareText(a.key, b.key))
        return r;
    // std::sort may reorder equal items, so the id decides between records with the same field
    // value and key.
    return compareText(a.item->id, b.item->id);
}

template <typename Item>
QList<Item> undecorate(const std::vector<Decorated<Item>> &entries)
{
    QList<Item> out;
    out.reserve(qsizetype(entries.size()));
    for (const auto &e : entries)
        out.push_back(*e.item);
    return out;
}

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
        // Unlike categories, links get no missing mark, so a never-opened link ties with one
        // opened at Instant().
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
        e.key = toFullLowerCase(link.title);
        e.fieldValue = linkFieldValue(link, option.field);
        // The list is const, so indexing does not detach it and this address stays valid through
        // the sort.
        e.item = &link;
    }
    const SortField field = option.field;
    if (option.direction == SortDirection::ascending) {
        std::sort(entries.begin(), entries.end(),
                  [field](const auto &a, const auto &b) { return compareFieldKeyId(a, b, field) < 0; });
    } else {
        std::sort(entries.begin(), entries.end(),
                  [field](const auto &a, const auto &b) { return compareFieldKeyId(a, b, field) > 0; });
    }
    return undecorate(entries);
}

QList<Category> sortCategories(const QList<Category> &categories, const SortOption &option)
{
    std::vector<Decorated<Category>> entries(size_t(categories.size()));
    for (qsizetype i = 0; i < categories.size(); ++i) {
        const Category &category = categories[i];
        auto &e = entries[size_t(i)];
        e.key = toFullLowerCase(category.name);
        e.pinned = category.isPinned();
        e.item = &category;
        switch (option.field) {
        case SortField::name:
            break;
        case SortField::dateCreated:
            e.fieldValue = category.createdAt.micros();
            break;
        case SortField::dateModified:
            e.fieldValue = category.updatedAt.micros();
            break;
        case SortField::dateOpened:
            // The flag is compared before the value, so what value_or() supplies only meets other
            // never-opened categories, where it is equal.
            e.fieldMissing = !category.lastOpenedAt.has_value();
            e.fieldValue = category.lastOpenedAt.value_or(Instant()).micros();
            break;
        }
    }
    const SortField field = option.field;
    const bool descending = option.direction == SortDirection::descending;
    std::sort(entries.begin(), entries.end(), [field, descending](const auto &a, const auto &b) {
        // Pinned first whatever the direction: only the rest is reversed.
        if (a.pinned != b.pinned)
            return a.pinned;
        const int r = compareFieldKeyId(a, b, field);
        // Both tests are strict, so an entry compared with itself gives false, as std::sort
        // requires.
        return descending ? r > 0 : r < 0;
    });
    return undecorate(entries);
}
