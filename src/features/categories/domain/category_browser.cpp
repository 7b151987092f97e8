/*
 * Builds an effective category tree from a flat list and answers navigation queries from it. The
 * constructor does the work in order: drop repeated ids, find what the top level reaches, settle
 * each effective parent, then sort the siblings. The links are stored as positions in
 * m_categories, so that list must not be reordered or shortened afterwards.
 */
#include "features/categories/domain/category_browser.h"

#include "core/sorting/text_order.h"
#include "core/utils/lower_case.h"

#include <QSet>
#include <algorithm>

CategoryBrowser::CategoryBrowser(const QList<Category> &categories)
{
    for (const Category &category : categories) {
        // The first category with an id wins. The size read below, before the append, is the
        // position the new one will take.
        if (m_indexById.contains(category.id))
            continue;
        m_indexById.insert(category.id, m_categories.size());
        m_categories.append(category);
    }

    // A parent outside the list (trashed or missing) makes an orphan, shown
    // at the top level.
    QHash<QString, QList<qsizetype>> storedChildren;
    QList<qsizetype> roots;
    for (qsizetype i = 0; i < m_categories.size(); ++i) {
        const Category &category = m_categories[i];
        if (category.parentId && m_indexById.contains(*category.parentId))
            storedChildren[*category.parentId].append(i);
        else
            roots.append(i);
    }

    // Whatever the walk from the top level does not reach sits on a parent
    // cycle or below one; it goes to the top level as well.
    QList<bool> reached(m_categories.size(), false);
    QList<qsizetype> stack = roots;
    for (qsizetype i : roots)
        reached[i] = true;
    while (!stack.isEmpty()) {
        // The visiting order does not matter, since only the reached flags are used later.
        const qsizetype current = stack.takeLast();
        for (qsizetype child : storedChildren.value(m_categories[current].id)) {
            if (!reached[child]) {
                reached[child] = true;
                stack.append(child);
            }
        }
    }

    for (qsizetype i = 0; i < m_categories.size(); ++i) {
        const Category &category = m_categories[i];
        // Take A under B, B under A and C under A: there are no roots, so nothing is reached and
        // all three go to the top level. C loses its link too, although its parent is in the list.
        const bool underParent = reached[i] && category.parentId && m_indexById.contains(*category.parentId);
        if (underParent) {
            m_parent.insert(category.id, category.parentId);
            m_children[*category.parentId].append(i);
        } else {
            m_parent.insert(category.id, std::nullopt);
            m_topLevel.append(i);
        }
    }

    QHash<qsizetype, QString> keys;
    keys.reserve(m_categories.size());
    for (qsizetype i = 0; i < m_categories.size(); ++i)
        keys.insert(i, toFullLowerCase(m_categories[i].name));
    const auto byName = [&keys](qsizetype a, qsizetype b) { return compareText(keys[a], keys[b]) < 0; };
    // Stable, so names that differ only in case, such as "News" and "news", keep their list order.
    std::stable_sort(m_topLevel.begin(), m_topLevel.end(), byName);
    for (auto &children : m_children)
        std::stable_sort(children.begin(), children.end(), byName);
}

QList<Category> CategoryBrowser::childrenOf(const std::optional<QString> &parentId) const
{
    // An unknown parent gives an empty list. The reference keeps the temporary list alive until
    // the function returns.
    const QList<qsizetype> &indexes = parentId ? m_children.value(*parentId) : m_topLevel;
    QList<Category> out;
    out.reserve(indexes.size());
    for (qsizetype i : indexes)
        out.append(m_categories[i]);
    return out;
}

std::optional<QString> CategoryBrowser::parentOf(const QString &id) const
{
    // None means either a top-level category or an unknown id; category() tells them apart.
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
        // With A above B above C, starting at C builds C, then B C, then A B C. The lookup cannot
        // miss, because effective parents are always in the list.
        chain.prepend(m_categories[m_indexById.value(*current)]);
        current = m_parent.value(*current);
    }
    return chain;
}
