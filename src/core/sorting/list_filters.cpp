/*
 * Filters lists by substring: the query is lowered once, each text at every comparison, both with
 * toFullLowerCase() so the two sides agree.
 */
#include "core/sorting/list_filters.h"

#include "core/utils/lower_case.h"

namespace {

bool containsLowered(const QString &text, const QString &loweredQuery)
{
    return toFullLowerCase(text).contains(loweredQuery);
}

} // namespace

QList<Link> filterLinksByQuery(const QList<Link> &links, const QString &query)
{
    const QString q = toFullLowerCase(QStringView(query).trimmed());
    // Covers an empty query and one of spaces alone, as the trimming comes first.
    if (q.isEmpty())
        return links;
    QList<Link> out;
    for (const Link &link : links) {
        // The description is optional, so it is tested for presence before being read.
        if (containsLowered(link.title, q) || containsLowered(link.url, q)
            || (link.description && containsLowered(*link.description, q)))
            out.push_back(link);
    }
    return out;
}

QList<Category> filterCategoriesByQuery(const QList<Category> &categories, const QString &query)
{
    const QString q = toFullLowerCase(QStringView(query).trimmed());
    if (q.isEmpty())
        return categories;
    QList<Category> out;
    for (const Category &category : categories) {
        if (containsLowered(category.name, q))
            out.push_back(category);
    }
    return out;
}
