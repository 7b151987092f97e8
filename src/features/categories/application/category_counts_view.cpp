/*
 * Keeps a copy of one category's counts and compares it at each map update, so changes elsewhere
 * stay silent. If the map is destroyed, the last copy remains.
 */
#include "features/categories/application/category_counts_view.h"

CategoryCountsView::CategoryCountsView(CategoryCountsMap &map, QString categoryId, QObject *parent)
    : QObject(parent), m_map(&map), m_categoryId(std::move(categoryId)), m_counts(map.countsFor(m_categoryId))
{
    connect(&map, &CategoryCountsMap::updated, this, &CategoryCountsView::refresh);
}

void CategoryCountsView::refresh()
{
    if (!m_map)
        return;
    std::optional<CategoryCounts> next = m_map->countsFor(m_categoryId);
    if (next == m_counts)
        return;
    m_counts = next;
    emit countsChanged();
}
