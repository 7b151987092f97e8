#include "features/categories/domain/category_tree.h"

EffectiveParents effectiveParents(const QList<std::pair<QString, std::optional<QString>>> &parentById)
{
    QHash<QString, std::optional<QString>> stored;
    QList<QString> order;
    stored.reserve(parentById.size());
    order.reserve(parentById.size());
    for (const auto &[id, parent] : parentById) {
        if (stored.contains(id))
            continue;
        stored.insert(id, parent);
        order.append(id);
    }

    // Roots: no parent, or a parent outside the list. Everything the walk
    // down from them does not reach sits on a cycle or below one.
    QHash<QString, QList<QString>> children;
    QList<QString> stack;
    for (const QString &id : std::as_const(order)) {
        const std::optional<QString> &parent = stored.value(id);
        if (parent && stored.contains(*parent))
            children[*parent].append(id);
        else
            stack.append(id);
    }
    EffectiveParents out;
    out.reserve(order.size());
    for (const QString &root : std::as_const(stack))
        out.insert(root, std::nullopt);
    while (!stack.isEmpty()) {
        const QString current = stack.takeLast();
        for (const QString &child : children.value(current)) {
            if (!out.contains(child)) {
                out.insert(child, current);
                stack.append(child);
            }
        }
    }
    for (const QString &id : std::as_const(order)) {
        if (!out.contains(id))
            out.insert(id, std::nullopt);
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
