/*
 * Finds links that share a normalised address and reports them as groups, for the whole library
 * and by category. A first pass gives each distinct key a slot and counts its links; slots with
 * two or more become groups, which a second pass over the links fills. Each group is then sorted,
 * split by category and moved into the report, whose two lists are put in order last.
 */
#include "features/organization/domain/duplicate_report.h"

#include "core/utils/url_normalizer.h"

#include <QHash>
#include <algorithm>
#include <vector>

namespace {

bool olderFirst(const Link &a, const Link &b)
{
    if (a.createdAt != b.createdAt)
        return a.createdAt < b.createdAt;
    return a.id < b.id;
}

bool worstFirst(const DuplicateGroup &a, const DuplicateGroup &b)
{
    if (a.count() != b.count())
        return a.count() > b.count();
    return a.key < b.key;
}

} // namespace

int DuplicateReport::extraCopies(const QList<DuplicateGroup> &groups)
{
    // Groups of 3 and 2 links give 2 + 1 = 3 extra copies.
    int extra = 0;
    for (const DuplicateGroup &g : groups)
        extra += g.count() - 1;
    return extra;
}

DuplicateReport findDuplicates(const QList<Link> &links)
{
    // One pass normalises every URL and gives each distinct key a slot in the
    // order keys first occur; no per-key list is built, since almost every
    // key occurs once.
    const qsizetype n = links.size();
    QHash<QString, qsizetype> slotOf;
    slotOf.reserve(n);
    std::vector<qsizetype> slotOfLink(static_cast<std::size_t>(n));
    std::vector<qsizetype> firstLinkOfSlot;
    std::vector<int> countOfSlot;
    firstLinkOfSlot.reserve(static_cast<std::size_t>(n));
    countOfSlot.reserve(static_cast<std::size_t>(n));
    // For keys A, B, A the stored values become 1 and 2, the counts 2 and 1, and slotOfLink 0, 1,
    // 0.
    for (qsizetype i = 0; i < n; ++i) {
        // One lookup per link: the stored value is the slot plus one, so a
        // fresh entry reads 0.
        qsizetype &stored = slotOf[UrlNormalizer::normalize(links.at(i).url)];
        if (stored == 0) {
            firstLinkOfSlot.push_back(i);
            countOfSlot.push_back(1);
            stored = static_cast<qsizetype>(firstLinkOfSlot.size());
        } else {
            ++countOfSlot[static_cast<std::size_t>(stored - 1)];
        }
        slotOfLink[static_cast<std::size_t>(i)] = stored - 1;
    }

    // Groups for the keys that repeat, in first-occurrence order.
    std::vector<qsizetype> groupOfSlot(countOfSlot.size(), -1);
    QList<DuplicateGroup> groups;
    for (std::size_t slot = 0; slot < countOfSlot.size(); ++slot) {
        if (countOfSlot[slot] < 2)
            continue;
        // Read before the push, the size is the index this group is about to get. Slots with a
        // single link keep -1, which the passes below skip.
        groupOfSlot[slot] = groups.size();
        DuplicateGroup group;
        group.links.reserve(countOfSlot[slot]);
        groups.push_back(std::move(group));
    }
    if (groups.isEmpty())
        return {};
    // The keys come from the hash, which saves normalising again; its order does not matter, since
    // each value leads to its own group.
    for (auto it = slotOf.cbegin(); it != slotOf.cend(); ++it) {
        const qsizetype g = groupOfSlot[static_cast<std::size_t>(it.value() - 1)];
        if (g >= 0)
            groups[g].key = it.key();
    }
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype g = groupOfSlot[static_cast<std::size_t>(slotOfLink[static_cast<std::size_t>(i)])];
        if (g >= 0)
            groups[g].links.push_back(links.at(i));
    }

    DuplicateReport report;
    for (DuplicateGroup &group : groups) {
        // Sorted before the split, so that each part by category is oldest first as well.
        std::sort(group.links.begin(), group.links.end(), olderFirst);

        // Split by category, categories in the order of their first link.
        QList<QString> categoryOrder;
        QHash<QString, QList<Link>> byCategory;
        for (const Link &l : group.links) {
            auto it = byCategory.find(l.categoryId);
            if (it == byCategory.end()) {
                categoryOrder.push_back(l.categoryId);
                it = byCategory.insert(l.categoryId, {});
            }
            it->push_back(l);
        }
        for (const QString &categoryId : categoryOrder) {
            QList<Link> part = byCategory.take(categoryId);
            // Links in categories X, X and Y give one part of two for X; the single link in Y
            // appears only in the library-wide group.
            if (part.size() >= 2)
                report.withinCategories.push_back(DuplicateGroup{group.key, std::move(part)});
        }
        // Moved only now, because the split still reads the group's key and links.
        report.acrossCategories.push_back(std::move(group));
    }
    std::stable_sort(report.acrossCategories.begin(), report.acrossCategories.end(), worstFirst);
    // Parts of one address can tie in both size and key; the stable sort keeps them in the order
    // of their first link.
    std::stable_sort(report.withinCategories.begin(), report.withinCategories.end(), worstFirst);
    return report;
}
