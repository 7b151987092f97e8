#include "features/categories/domain/category_tree.h"

#include <vector>

EffectiveParents effectiveParents(const QList<std::pair<QString, std::optional<QString>>> &parentById)
{
    // Indexes instead of texts: the live queries run this after every write
    // to the categories, over the whole list.
    QHash<QString, qsizetype> indexOf;
    indexOf.reserve(parentById.size());
    std::vector<qsizetype> entry; // index -> position in parentById (first of each id)
    entry.reserve(std::size_t(parentById.size()));
    for (qsizetype i = 0; i < parentById.size(); ++i) {
        if (!indexOf.contains(parentById[i].first)) {
            indexOf.insert(parentById[i].first, qsizetype(entry.size()));
            entry.push_back(i);
        }
    }
    const std::size_t n = entry.size();
    std::vector<qsizetype> storedParent(n, -1); // -1: none, or a parent outside the list
    std::vector<qsizetype> childCount(n + 1, 0);
    for (std::size_t k = 0; k < n; ++k) {
        const std::optional<QString> &parent = parentById[entry[k]].second;
        if (parent)
            storedParent[k] = indexOf.value(*parent, -1);
        if (storedParent[k] >= 0)
            ++childCount[std::size_t(storedParent[k]) + 1];
    }
    // Children of each index as one flat list (list order kept).
    for (std::size_t k = 1; k <= n; ++k)
        childCount[k] += childCount[k - 1];
    std::vector<qsizetype> children(static_cast<std::size_t>(childCount[n]), 0);
    std::vector<qsizetype> fill(childCount.begin(), childCount.end() - 1);
    for (std::size_t k = 0; k < n; ++k) {
        if (storedParent[k] >= 0)
            children[std::size_t(fill[std::size_t(storedParent[k])]++)] = qsizetype(k);
    }

    // Down from the roots (no parent, or one outside the list); whatever the
    // walk does not reach sits on a cycle or below one.
    std::vector<bool> reached(n, false);
    std::vector<qsizetype> stack;
    for (std::size_t k = 0; k < n; ++k) {
        if (storedParent[k] < 0) {
            reached[k] = true;
            stack.push_back(qsizetype(k));
        }
    }
    while (!stack.empty()) {
        const std::size_t current = std::size_t(stack.back());
        stack.pop_back();
        for (qsizetype c = childCount[current]; c < childCount[current + 1]; ++c) {
            const std::size_t child = std::size_t(children[std::size_t(c)]);
            if (!reached[child]) {
                reached[child] = true;
                stack.push_back(qsizetype(child));
            }
        }
    }

    EffectiveParents out;
    out.reserve(qsizetype(n));
    for (std::size_t k = 0; k < n; ++k) {
        const auto &[id, parent] = parentById[entry[k]];
        out.insert(id, reached[k] && storedParent[k] >= 0 ? parent : std::nullopt);
    }
    return out;
}

EffectiveParents effectiveParents(const QList<Category> &categories)
{
    QList<std::pair<QString, std::optional<QString>>> pairs;
    pairs.reserve(categories.size());
    for (const Category &c : categories)
        pairs.append({c.id, c.parentId});
    return effectiveParents(pairs);
}
