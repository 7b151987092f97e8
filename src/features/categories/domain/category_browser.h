#pragma once

#include "features/categories/domain/category.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

// The tree the category pickers navigate, built once from a list of
// categories. Stored parent links may be broken (a parent that is trashed or
// missing) or circular (imported or synced data); the effective tree shows
// such categories at the top level, so every category is reachable and every
// walk up the tree ends.
class CategoryBrowser {
public:
    explicit CategoryBrowser(const QList<Category> &categories);

    // Children of a parent (none: the top level), by lower-cased name.
    QList<Category> childrenOf(const std::optional<QString> &parentId) const;
    std::optional<QString> parentOf(const QString &id) const;
    bool hasChildren(const QString &id) const;
    // From the top-level ancestor down to the category itself; empty for none
    // and for an id that is not in the list.
    QList<Category> breadcrumb(const std::optional<QString> &id) const;

    std::optional<Category> category(const QString &id) const;
    const QList<Category> &categories() const { return m_categories; }

private:
    QList<Category> m_categories;                   // list order, first of each id
    QHash<QString, qsizetype> m_indexById;          // into m_categories
    QHash<QString, std::optional<QString>> m_parent; // effective parent per id
    QHash<QString, QList<qsizetype>> m_children;     // sorted, by effective parent id
    QList<qsizetype> m_topLevel;                     // sorted
};
