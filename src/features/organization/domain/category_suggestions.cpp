/*
 * Ranks categories for a website by how many links to the same host they already hold, then fills
 * the free places with the categories opened most recently. The candidates are only a
 * preselection, so the host of each is compared again here. Both sorts handle positions in the
 * given category list rather than copies of the categories, and share the lower-cased names worked
 * out up front.
 */
#include "features/organization/domain/category_suggestions.h"

#include "core/utils/lower_case.h"
#include "core/utils/url_helpers.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>

namespace {

struct Tally {
    qsizetype index = 0; // into the given categories
    int count = 0;
    Instant latestCreated;
};

QString hostKey(const QString &url)
{
    QString host = linkHost(url);
    if (host.startsWith(QLatin1String("www.")))
        host.remove(0, 4);
    return toFullLowerCase(host);
}

} // namespace

bool isSuggestibleHost(const QString &host)
{
    if (!host.contains(u'.'))
        return false;
    return std::none_of(host.cbegin(), host.cend(), [](QChar c) { return c.isSpace(); });
}

QList<Category> suggestCategories(const QList<Category> &categories, const QString &host,
                                  const QList<Link> &candidates)
{
    if (categories.isEmpty())
        return {};
    const QString wanted = toFullLowerCase(host);

    QHash<QString, qsizetype> indexById;
    indexById.reserve(categories.size());
    for (qsizetype i = 0; i < categories.size(); ++i)
        indexById.insert(categories[i].id, i);
    // Names are compared lower-cased; worked out once per category.
    QList<QString> nameKeys;
    nameKeys.reserve(categories.size());
    for (const Category &c : categories)
        nameKeys.append(toFullLowerCase(c.name));

    QHash<qsizetype, Tally> tallies;
    for (const Link &link : candidates) {
        if (hostKey(link.url) != wanted)
            continue;
        const auto found = indexById.constFind(link.categoryId);
        if (found == indexById.cend())
            continue;
        Tally &t = tallies[*found];
        // A count of 0 marks a tally just created by the lookup, whose latestCreated holds no
        // link's time yet.
        if (t.count == 0 || t.latestCreated < link.createdAt)
            t.latestCreated = link.createdAt;
        t.index = *found;
        ++t.count;
    }

    QList<Tally> counted = tallies.values();
    // The hash hands out its values in no fixed order, so ties are settled down to the id to give
    // a stable answer. With counts 2, 2 and 5, the 5 leads and the newer latest link decides
    // between the other two.
    std::sort(counted.begin(), counted.end(), [&](const Tally &a, const Tally &b) {
        if (a.count != b.count)
            return a.count > b.count;
        if (a.latestCreated != b.latestCreated)
            return b.latestCreated < a.latestCreated;
        if (nameKeys[a.index] != nameKeys[b.index])
            return nameKeys[a.index] < nameKeys[b.index];
        return categories[a.index].id < categories[b.index].id;
    });

    QList<Category> answer;
    QSet<qsizetype> taken;
    for (const Tally &t : counted) {
        if (answer.size() == kMaxCategorySuggestions)
            break;
        answer.append(categories[t.index]);
        taken.insert(t.index);
    }
    if (answer.size() == kMaxCategorySuggestions)
        return answer;

    // Filled up with the categories opened most recently; never-opened ones last.
    QList<qsizetype> rest;
    for (qsizetype i = 0; i < categories.size(); ++i) {
        // Categories already in the answer are left out, so none is offered twice.
        if (!taken.contains(i))
            rest.append(i);
    }
    std::sort(rest.begin(), rest.end(), [&](qsizetype a, qsizetype b) {
        const std::optional<Instant> &oa = categories[a].lastOpenedAt;
        const std::optional<Instant> &ob = categories[b].lastOpenedAt;
        // Checked before the times are compared: two never-opened categories skip the next test
        // and go by name.
        if (oa.has_value() != ob.has_value())
            return oa.has_value();
        if (oa && *oa != *ob)
            return *ob < *oa;
        if (nameKeys[a] != nameKeys[b])
            return nameKeys[a] < nameKeys[b];
        return categories[a].id < categories[b].id;
    });
    // One category found by its links leaves two places to fill; a library with fewer than three
    // categories gives a shorter answer.
    for (qsizetype i : rest) {
        if (answer.size() == kMaxCategorySuggestions)
            break;
        answer.append(categories[i]);
    }
    return answer;
}
