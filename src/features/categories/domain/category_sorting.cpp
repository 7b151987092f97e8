/*
 * Sorts categories by building one keyed entry per category, sorting the entries and turning them
 * back into a list. Pin state, date value and name key are worked out once up front, so no
 * comparison has to derive them again. The entries point into the input list, which must stay
 * unchanged until undecorate has run.
 */
#include "features/categories/domain/category_sorting.h"

#include "core/sorting/keyed_sort.h"

#include <algorithm>

using namespace KeyedSort;

QList<Category> sortCategories(const QList<Category> &categories, const SortOption &option)
{
    std::vector<Decorated<Category>> entries(size_t(categories.size()));
    for (qsizetype i = 0; i < categories.size(); ++i) {
        const Category &category = categories[i];
        auto &e = entries[size_t(i)];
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
            e.fieldMissing = !category.lastOpenedAt.has_value();
            // The default Instant only fills the slot; fieldMissing is what marks a never-opened
            // category.
            e.fieldValue = category.lastOpenedAt.value_or(Instant()).micros();
            break;
        }
    }
    std::u16string keyBuffer;
    setKeys(entries, keyBuffer, [](const Category &c) { return QStringView(c.name); });
    const SortField field = option.field;
    const bool descending = option.direction == SortDirection::descending;
    std::sort(entries.begin(), entries.end(), [field, descending](const auto &a, const auto &b) {
        // Pinned first whatever the direction: only the rest is reversed.
        if (a.pinned != b.pinned)
            return a.pinned;
        const int r = compareFieldKeyId(a, b, field);
        // Flipping the sign test instead of negating it keeps equal entries false in both
        // directions, as std::sort requires.
        return descending ? r > 0 : r < 0;
    });
    return undecorate(entries);
}
