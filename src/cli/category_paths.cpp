/*
 * Turns a flat list of categories into lookups by path and by id. The constructor fills the lookup
 * tables once, in an order that later answers depend on; child() takes one step down by name,
 * find() chains those steps, and pathOf() climbs the other way along the parents. Nothing changes
 * the tree after construction, so a path cached by pathOf() stays valid.
 */
#include "cli/category_paths.h"

#include "cli/cli_error.h"
#include "features/categories/domain/category_tree.h"

#include <QSet>
#include <algorithm>

CategoryPaths::CategoryPaths(const QList<Category> &categories)
{
    // Oldest first, with the id as tie-breaker, so the order in m_children, and with it the choice
    // between siblings of the same name in child(), does not depend on the order of the input.
    QList<Category> sorted = categories;
    std::sort(sorted.begin(), sorted.end(), [](const Category &a, const Category &b) {
        return a.createdAt != b.createdAt ? a.createdAt < b.createdAt : a.id < b.id;
    });
    QList<Category> live;
    for (const Category &c : std::as_const(sorted)) {
        if (c.isActive() && !m_byId.contains(c.id)) {
            m_byId.insert(c.id, c);
            live.append(c);
        }
    }
    // Placed as the window shows them: a parent chain that loops or leaves
    // the live categories starts at the top level.
    m_parent = effectiveParents(live);
    for (const Category &c : std::as_const(live))
        m_children[m_parent.value(c.id).value_or(QString())].append(c.id);
}

QStringList CategoryPaths::split(const QString &path)
{
    QStringList segments = path.split(u'/');
    // " Work / Docs " gives "Work" and "Docs"; "", "/Work" and "Work//Docs" each hold an empty
    // segment and throw.
    for (QString &s : segments) {
        s = s.trimmed();
        if (s.isEmpty())
            throw CliError::user(QStringLiteral("\"%1\" is not a category path (names separated by \"/\").").arg(path));
    }
    return segments;
}

std::optional<QString> CategoryPaths::child(const std::optional<QString> &parent, const QString &name) const
{
    const QString wanted = name.trimmed();
    for (const QString &id : m_children.value(parent.value_or(QString()))) {
        if (m_byId.value(id).name.trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return id;
    }
    return std::nullopt;
}

std::optional<QString> CategoryPaths::find(const QStringList &segments) const
{
    // With no segments this stays unset, so an empty list finds nothing.
    std::optional<QString> current;
    for (const QString &segment : segments) {
        current = child(current, segment);
        if (!current)
            return std::nullopt;
    }
    return current;
}

QString CategoryPaths::pathOf(const QString &id) const
{
    if (const auto known = m_paths.constFind(id); known != m_paths.cend())
        return *known;
    QStringList names;
    QSet<QString> visited;
    std::optional<QString> current = id;
    while (current && !visited.contains(*current)) {
        visited.insert(*current);
        const auto it = m_byId.constFind(*current);
        // An unknown id at the start gives the placeholder; an unknown parent further up ends the
        // path with the names gathered so far.
        if (it == m_byId.cend()) {
            if (names.isEmpty())
                names.prepend(QStringLiteral("(unknown category)"));
            break;
        }
        names.prepend(it->name);
        current = m_parent.value(*current);
    }
    const QString path = names.join(u'/');
    m_paths.insert(id, path);
    return path;
}
