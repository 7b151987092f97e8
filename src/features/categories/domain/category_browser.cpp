/*
 * Builds an in-memory category tree once, in the constructor, and answers lookups from it without
 * changing it again. Categories are stored once and referred to by their index; effectiveParents
 * decides where each one hangs, and the sibling lists are sorted before any query can run.
 */
#include "features/categories/domain/category_browser.h"

#include "core/sorting/text_order.h"
#include "core/utils/lower_case.h"
#include "features/categories/domain/category_tree.h"

#include <QSet>
#include <algorithm>

CategoryBrowser::CategoryBrowser(const QList<Category> &categories)
{
    for (const Category &category : categories) {
        // The first entry of an id wins: ids a, b, a give a the index 0 and b the index 1, and the
        // third entry is dropped.
        if (m_indexById.contains(category.id))
            continue;
        m_indexById.insert(category.id, m_categories.size());
        m_categories.append(category);
    }

    const EffectiveParents parents = effectiveParents(m_categories);
    for (qsizetype i = 0; i < m_categories.size(); ++i) {
        const std::optional<QString> parent = parents.value(m_categories[i].id);
        m_parent.insert(m_categories[i].id, parent);
        if (parent)
            m_children[*parent].append(i);
        else
            m_topLevel.append(i);
    }

    // Lower-cased names are computed once per category instead of in each comparison. Every index
    // gets a key before sorting starts, so the lookups in byName find one each time.
    QHash<qsizetype, QString> keys;
    keys.reserve(m_categories.size());
    for (qsizetype i = 0; i < m_categories.size(); ++i)
        keys.insert(i, toFullLowerCase(m_categories[i].name));
    const auto byName = [&keys](qsizetype a, qsizetype b) { return compareText(keys[a], keys[b]) < 0; };
    // Stable, so siblings whose names compare equal keep their list order.
    std::stable_sort(m_topLevel.begin(), m_topLevel.end(), byName);
    for (auto &children : m_children)
        std::stable_sort(children.begin(), children.end(), byName);
}

QList<Category> CategoryBrowser::childrenOf(const std::optional<QString> &parentId) const
{
    // value() returns a copy, so this expression yields a temporary that the const reference keeps
    // alive. An unknown or childless parent gives an empty list.
    const QList<qsizetype> &indexes = parentId ? m_children.value(*parentId) : m_topLevel;
    QList<Category> out;
    out.reserve(indexes.size());
    for (qsizetype i : indexes)
        out.append(m_categories[i]);
    return out;
}

std::optional<QString> CategoryBrowser::parentOf(const QString &id) const
{
    // None means either top level or an unknown id; category() tells the two apart.
    return m_parent.value(id);
}

bool CategoryBrowser::hasChildren(const QString &id) const
{
    const auto it = m_children.constFind(id);
    return it != m_children.cend() && !it->isEmpty();
}

std::optional<Category> CategoryBrowser::category(const QString &id) const
{
    const auto it = m_indexById.constFind(id);
    if (it == m_indexById.cend())
        return std::nullopt;
    return m_categories[*it];
}

QList<Category> CategoryBrowser::breadcrumb(const std::optional<QString> &id) const
{
    QList<Category> chain;
    if (!id || !m_indexById.contains(*id))
        return chain;
    // The effective parents form a forest, so this ends; the guard only keeps
    // a future change to that rule from turning into an endless loop.
    QSet<QString> met;
    std::optional<QString> current = id;
    while (current && !met.contains(*current)) {
        met.insert(*current);
        // Prepending turns the upward walk into top-down order: for c under b under a the chain
        // grows as c, then b c, then a b c.
        chain.prepend(m_categories[m_indexById.value(*current)]);
        current = m_parent.value(*current);
    }
    return chain;
}
