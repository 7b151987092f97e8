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
    int extra = 0;
    for (const DuplicateGroup &g : groups)
        extra += g.count() - 1;
    return extra;
}

DuplicateReport findDuplicates(const QList<Link> &links)
{
    // Keys in the order they first occur, each with the positions of its links.
    QHash<QString, qsizetype> slotOf;
    slotOf.reserve(links.size());
    std::vector<QString> keys;
    std::vector<std::vector<qsizetype>> members;
    for (qsizetype i = 0; i < links.size(); ++i) {
        QString key = UrlNormalizer::normalize(links.at(i).url);
        auto it = slotOf.find(key);
        if (it == slotOf.end()) {
            it = slotOf.insert(key, static_cast<qsizetype>(keys.size()));
            keys.push_back(std::move(key));
            members.emplace_back();
        }
        members[static_cast<std::size_t>(it.value())].push_back(i);
    }

    DuplicateReport report;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const auto &positions = members[k];
        if (positions.size() < 2)
            continue;
        DuplicateGroup group{keys[k], {}};
        group.links.reserve(static_cast<qsizetype>(positions.size()));
        for (qsizetype p : positions)
            group.links.push_back(links.at(p));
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
            if (part.size() >= 2)
                report.withinCategories.push_back(DuplicateGroup{group.key, std::move(part)});
        }
        report.acrossCategories.push_back(std::move(group));
    }
    std::stable_sort(report.acrossCategories.begin(), report.acrossCategories.end(), worstFirst);
    std::stable_sort(report.withinCategories.begin(), report.withinCategories.end(), worstFirst);
    return report;
}
