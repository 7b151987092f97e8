/*
 * Joins two live queries, links per category and sub-categories per parent, into one map. Either
 * query's update runs merge(), which publishes through updated() once both have values.
 */
#include "features/categories/application/category_counts_map.h"

CategoryCountsMap::CategoryCountsMap(LinkRepository &links, CategoryRepository &categories, QObject *parent)
    : QObject(parent), m_linkCounts(links.watchCountsByCategory()), m_childCounts(categories.watchChildCounts())
{
    connect(m_linkCounts.get(), &LiveQueryBase::updated, this, &CategoryCountsMap::merge);
    connect(m_childCounts.get(), &LiveQueryBase::updated, this, &CategoryCountsMap::merge);
    // A shared query may already hold its result from an earlier subscriber.
    if (m_linkCounts->hasValue() && m_childCounts->hasValue())
        merge();
}

void CategoryCountsMap::merge()
{
    // A failing source passes its failure on until it delivers again.
    if (m_linkCounts->hasError() || m_childCounts->hasError()) {
        // Only the error changes; m_value keeps the last good map, so countsFor() goes on
        // answering from it.
        m_error = m_linkCounts->hasError() ? m_linkCounts->error() : m_childCounts->error();
        emit updated();
        return;
    }
    if (!m_linkCounts->value() || !m_childCounts->value())
        return;
    const auto &links = *m_linkCounts->value();
    const auto &children = *m_childCounts->value();
    CategoryCountsById merged;
    merged.reserve(links.size() + children.size());
    for (auto it = links.cbegin(); it != links.cend(); ++it)
        merged.insert(it.key(), CategoryCounts{it.value(), children.value(it.key(), 0)});
    // Adds categories that have sub-categories but no links. Links {A: 3} and children {A: 1, B:
    // 2} give A (3, 1) and B (0, 2).
    for (auto it = children.cbegin(); it != children.cend(); ++it) {
        if (!links.contains(it.key()))
            merged.insert(it.key(), CategoryCounts{0, it.value()});
    }
    m_error = nullptr;
    m_value = std::move(merged);
    emit updated();
}

std::optional<CategoryCounts> CategoryCountsMap::countsFor(const QString &categoryId) const
{
    if (!m_value)
        return std::nullopt;
    // A category absent from both sources has zero counts, which differs from not yet known.
    return m_value->value(categoryId, CategoryCounts{});
}
