/*
 * Merges the copies of a link and takes a merge back, each within one write job on the links
 * table. mergeSync loads the live copies, checks keeper and category, stores the folded keeper and
 * trashes the rest; the record it returns holds the earlier rows, which undo writes back. The
 * merge time also serves as a mark by which undo knows the copies that this merge trashed.
 */
#include "features/organization/application/duplicate_merge_service.h"

#include "core/errors/domain_exception.h"
#include "core/utils/clock.h"
#include "features/categories/data/category_repository_sqlite.h"
#include "features/links/data/link_rows.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace {

NotFoundException keeperGone()
{
    return NotFoundException(
        QCoreApplication::translate("Duplicates", "The copy to keep is no longer in your library."));
}

NotFoundException nothingToMerge()
{
    return NotFoundException(
        QCoreApplication::translate("Duplicates", "The other copies are no longer in your library."));
}

} // namespace

Instant DuplicateMergeService::now() const
{
    return m_clock ? m_clock() : systemUtcNow();
}

DuplicateMerge DuplicateMergeService::mergeSync(SqliteConnection &c, const QStringList &ids, const QString &keeperId,
                                                const QString &categoryId, Instant now)
{
    QList<Link> copies;
    QSet<QString> seen;
    for (const QString &id : ids) {
        // A repeated id would be loaded twice, so its opens would be added twice and a single link
        // would pass the check for two copies.
        if (seen.contains(id))
            continue;
        seen.insert(id);
        std::optional<Link> link = LinkRows::find(c, id);
        if (link && link->isActive())
            copies.append(std::move(*link));
    }
    const QString keepId = keeperId.isEmpty() ? oldestCopyId(copies) : keeperId;
    // The iterator points into copies, so that list must not change from here on. With no live
    // copy left, the id is empty or unmatched and the search ends in keeperGone.
    const auto keeper = std::find_if(copies.cbegin(), copies.cend(), [&](const Link &l) { return l.id == keepId; });
    if (keeper == copies.cend())
        throw keeperGone();
    if (copies.size() < 2)
        throw nothingToMerge();
    // All checks come before the first upsert, so a refused merge has written nothing. A category
    // equal to the keeper's own needs no lookup.
    if (!categoryId.isEmpty() && categoryId != keeper->categoryId) {
        const auto category = CategoryRepositorySqlite::findByIdSync(c, categoryId);
        if (!category || !category->isActive())
            throw NotFoundException::targetCategory();
    }

    DuplicateMerge record;
    record.mergedAt = now;
    record.keeperBefore = *keeper;
    record.keeperAfter = foldDuplicateCopies(*keeper, copies, categoryId.isEmpty() ? std::nullopt
                                                                                   : std::optional<QString>(categoryId),
                                             now);
    LinkRows::upsert(c, record.keeperAfter);
    // The others go to the trash as a delete does: stamped with the time.
    for (const Link &copy : copies) {
        if (copy.id == keepId)
            continue;
        record.trashedBefore.append(copy);
        // The deletion time must equal record.mergedAt, because undo compares the two.
        LinkRows::upsert(c, copy.withDeletedAt(now).withUpdatedAt(now));
    }
    return record;
}

QCoro::Task<DuplicateMerge> DuplicateMergeService::merge(QStringList ids, QString keeperId, QString categoryId)
{
    // The time is taken before the job is handed over, and the job holds copies of its inputs and
    // no pointer to the service.
    auto job = [ids, keeperId, categoryId, now = now()](SqliteConnection &c) {
        return mergeSync(c, ids, keeperId, categoryId, now);
    };
    auto write = m_db.write(tables(DbTable::Links), std::move(job));
    co_return co_await write;
}

QCoro::Task<> DuplicateMergeService::undo(DuplicateMerge merge)
{
    if (merge.isEmpty())
        co_return;
    auto job = [merge](SqliteConnection &c) {
        // An upsert on its own would bring back a keeper that was deleted for good.
        if (LinkRows::find(c, merge.keeperBefore.id))
            LinkRows::upsert(c, merge.keeperBefore);
        for (const Link &before : merge.trashedBefore) {
            const std::optional<Link> now = LinkRows::find(c, before.id);
            // Only a copy still in the trash from this merge comes back.
            if (now && now->deletedAt == merge.mergedAt)
                LinkRows::upsert(c, before);
        }
    };
    auto write = m_db.write(tables(DbTable::Links), std::move(job));
    co_await write;
}
