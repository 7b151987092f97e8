/*
 * Deletes trashed records for good, either one by one through the repositories or all at once with
 * SQL on the database. A category also has view choices stored under a key made from its id, so
 * both ways of deleting categories remove those too.
 */
#include "features/trash/application/trash_service.h"

#include "core/utils/clock.h"
#include "features/trash/domain/trash_policy.h"
#include "features/view_preferences/domain/view_keys.h"

QCoro::Task<int> TrashService::purgeExpired()
{
    // Read once, so that categories and links are judged against the same instant however long the
    // deletions take.
    const Instant now = systemUtcNow();
    int count = 0;
    const CategoryList categories = co_await m_categories.trashed();
    for (const Category &c : categories) {
        // A record without a deletion time is skipped and not counted.
        if (c.deletedAt && TrashPolicy::isExpired(*c.deletedAt, now)) {
            const QString id = c.id;
            co_await permanentlyDeleteCategory(id);
            ++count;
        }
    }
    const LinkList links = co_await m_links.trashed();
    for (const Link &l : links) {
        if (l.deletedAt && TrashPolicy::isExpired(*l.deletedAt, now)) {
            const QString id = l.id;
            co_await m_links.deletePermanently(id);
            ++count;
        }
    }
    co_return count;
}

QCoro::Task<> TrashService::emptyTrash()
{
    auto job = [](SqliteConnection &c) {
        // Must run before the categories are deleted, because the subquery finds the keys through
        // their rows. The key text is built in SQL here but by ViewKeys in
        // permanentlyDeleteCategory, so a change of its form concerns both.
        c.prepare("DELETE FROM view_preferences WHERE view_key IN "
                  "(SELECT 'category:' || id FROM categories WHERE deleted_at IS NOT NULL)")
            .exec();
        c.prepare("DELETE FROM categories WHERE deleted_at IS NOT NULL").exec();
        c.prepare("DELETE FROM links WHERE deleted_at IS NOT NULL").exec();
    };
    co_await m_db.write(DbTable::Categories | DbTable::Links | tables(DbTable::ViewPreferences), std::move(job));
}

QCoro::Task<> TrashService::permanentlyDeleteLink(QString id)
{
    co_await m_links.deletePermanently(id);
}

QCoro::Task<> TrashService::permanentlyDeleteCategory(QString id)
{
    co_await m_categories.deletePermanently(id);
    const QString viewKey = ViewKeys::category(id);
    co_await m_viewPreferences.removeForView(viewKey);
}
