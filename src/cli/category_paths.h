#pragma once

#include "features/categories/domain/category.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Names categories on the command line by their path of names from the top
// level, "Parent/Child". Segments are trimmed and compared without regard to
// letter case; when two siblings share a name, the older one is meant.
class CategoryPaths {
public:
    // Built from the active categories.
    explicit CategoryPaths(const QList<Category> &categories);

    // The trimmed segments of a path text; throws CliError (user error) for
    // an empty path or an empty segment.
    static QStringList split(const QString &path);

    // The id of the category at `segments`, or none.
    std::optional<QString> find(const QStringList &segments) const;
    // The child of `parent` (none = top level) called `name`, or none.
    std::optional<QString> child(const std::optional<QString> &parent, const QString &name) const;
    // "Parent/Child" of a category id, by the parents the window shows; an
    // id that is not a live category gives "(unknown category)".
    QString pathOf(const QString &id) const;
    QString nameOf(const QString &id) const { return m_byId.value(id).name; }

private:
    QHash<QString, Category> m_byId;
    QHash<QString, std::optional<QString>> m_parent; // the parent shown, none = top level
    QHash<QString, QList<QString>> m_children; // parent id ("" = top level) → ids, oldest first
    // Listing thousands of links names the same few categories again and again.
    mutable QHash<QString, QString> m_paths;
};
