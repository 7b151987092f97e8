/*
 * Turns a flat list of links into groups by host, or into a single unlabelled group. Each link is
 * assigned to a bucket by its lower-cased host label, the buckets are filled in input order, and
 * they are then sorted by key and moved into the result.
 */
#include "features/links/domain/link_grouping.h"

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
    // The label is shown as the group's heading: IDNA hosts read in Unicode.
    return unicodeHost(host);
}

GroupedLinks groupLinks(const QList<Link> &links, GroupingOption option)
{
    if (option == GroupingOption::none)
        return GroupedLinks({LinkGroup{std::nullopt, links}});

    struct Bucket {
        QString key;
        LinkGroup group;
        qsizetype size = 0;
    };
    std::vector<Bucket> buckets;
    QHash<QString, qsizetype> indexByKey;
    // First pass: each link's bucket and the bucket sizes, so that the second
    // pass fills lists of the right capacity instead of growing them.
    std::vector<qsizetype> bucketOfLink(size_t(links.size()));
    // Links with keys b, a, b get buckets 0, 1, 0, with sizes 2 and 1.
    for (qsizetype i = 0; i < links.size(); ++i) {
        QString label = groupingHostLabel(links[i].url);
        QString key = toFullLowerCase(label);
        auto it = indexByKey.constFind(key);
        if (it == indexByKey.cend()) {
            // The key is copied into the hash before the next line moves it into the bucket; the
            // label keeps the spelling of the first link seen.
            it = indexByKey.insert(key, qsizetype(buckets.size()));
            buckets.push_back(Bucket{std::move(key), LinkGroup{std::move(label), {}}});
        }
        bucketOfLink[size_t(i)] = *it;
        ++buckets[size_t(*it)].size;
    }
    for (Bucket &b : buckets)
        b.group.links.reserve(b.size);
    for (qsizetype i = 0; i < links.size(); ++i)
        buckets[size_t(bucketOfLink[size_t(i)])].group.links.push_back(links[i]);

    // Sorting pointers avoids moving whole buckets. They stay valid because `buckets` no longer
    // grows from here on.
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
