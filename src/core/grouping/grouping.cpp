/*
 * Splits links into groups by host, ordered by lower-cased host, while links inside a group keep
 * their incoming order.
 */
#include "core/grouping/grouping.h"

#include "core/sorting/text_order.h"
#include "core/utils/lower_case.h"
#include "core/utils/url_helpers.h"

#include <QHash>
#include <algorithm>
#include <vector>

QString groupingHostLabel(const QString &url)
{
    QString host = linkHost(url);
    if (host.startsWith(QLatin1String("www.")))
        host.remove(0, 4);
    return host;
}

GroupedLinks groupLinks(const QList<Link> &links, GroupingOption option)
{
    // Ungrouped links still come back as one group without a label, even when the list is empty.
    if (option == GroupingOption::none)
        return GroupedLinks({LinkGroup{std::nullopt, links}});

    struct Bucket {
        QString key;
        LinkGroup group;
    };
    std::vector<Bucket> buckets;
    // Holds positions, not pointers, because buckets may reallocate as it grows.
    QHash<QString, qsizetype> indexByKey;
    for (const Link &link : links) {
        QString label = groupingHostLabel(link.url);
        QString key = toFullLowerCase(label);
        auto it = indexByKey.constFind(key);
        if (it == indexByKey.cend()) {
            it = indexByKey.insert(key, qsizetype(buckets.size()));
            // The group shows the label of its first link. The hash has already copied key, so it
            // can be moved now.
            buckets.push_back(Bucket{std::move(key), LinkGroup{std::move(label), {}}});
        }
        buckets[size_t(*it)].group.links.push_back(link);
    }

    // Pointers are sorted instead of whole buckets; buckets must not grow from here on.
    std::vector<Bucket *> order;
    order.reserve(buckets.size());
    for (Bucket &b : buckets)
        order.push_back(&b);
    std::sort(order.begin(), order.end(),
              [](const Bucket *a, const Bucket *b) { return compareText(a->key, b->key) < 0; });

    QList<LinkGroup> groups;
    groups.reserve(qsizetype(order.size()));
    for (Bucket *b : order)
        groups.push_back(std::move(b->group));
    return GroupedLinks(std::move(groups));
}
