/*
 * Narrows a list of links to those matching typed text, lower-casing both sides with the same
 * function.
 */
#include "features/links/domain/link_filters.h"

#include "core/utils/lower_case.h"

QList<Link> filterLinksByQuery(const QList<Link> &links, const QString &query)
{
    const QString q = toFullLowerCase(QStringView(query).trimmed());
    if (q.isEmpty())
        return links;
    const auto contains = [&q](const QString &text) { return toFullLowerCase(text).contains(q); };
    QList<Link> out;
    for (const Link &link : links) {
        // The description is lower-cased only when title and URL both miss; an absent one never
        // matches.
        if (contains(link.title) || contains(link.url) || (link.description && contains(*link.description)))
            out.push_back(link);
    }
    return out;
}
