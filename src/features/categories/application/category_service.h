#pragma once

#include "core/database/app_database.h"
#include "core/utils/instant.h"
#include "features/categories/data/category_repository.h"
#include "features/categories/domain/category.h"
#include "features/categories/domain/deletion_impact.h"
#include "features/links/data/link_repository.h"

#include <QCoroTask>
#include <QStringList>

#include <functional>
#include <optional>

// Creates, edits, moves, pins, trashes and restores categories, enforcing the
// tree's rules. Every read-modify-write of a record runs as one job on the
// database worker, so two overlapping operations on one category never work
// from the same stale copy; cascades run in one transaction.
class CategoryService {
public:
    using Clock = std::function<Instant()>;
    using IdGenerator = std::function<QString()>;
    using ChangeCallback = std::function<void()>;

    CategoryService(AppDatabase &db, CategoryRepository &categories, LinkRepository &links, Clock clock,
                    IdGenerator newId, ChangeCallback changed = {});

    CategoryRepository &categories() { return m_categories; }
    LiveCategory watchById(const QString &id) { return m_categories.watchById(id); }
    LiveCategories watchChildrenOf(const std::optional<QString> &parentId)
    {
        return m_categories.watchChildrenOf(parentId);
    }

    QCoro::Task<Category> create(QString name, std::optional<QString> parentId = std::nullopt,
                                 std::optional<QString> iconKey = std::nullopt,
                                 std::optional<QString> colorHex = std::nullopt);
    QCoro::Task<Category> updateDetails(QString id, QString name, std::optional<QString> iconKey,
                                        std::optional<QString> colorHex);
    QCoro::Task<Category> move(QString id, std::optional<QString> parentId);
    QCoro::Task<Category> setPinned(QString id, bool pinned);
    QCoro::Task<Category> registerOpen(QString id);
    // Active descendants in the order the walk meets them.
    QCoro::Task<QStringList> descendantIds(QString id);
    QCoro::Task<DeletionImpact> deletionImpact(QString id);
    QCoro::Task<> deleteToTrash(QString id);
    QCoro::Task<> moveContentsThenDelete(QString id, QString targetId);
    QCoro::Task<Category> restore(QString id);

    // Statement-level bodies, for services that work inside their own job.

    // Depth-first over active children; never loops on a stored cycle (the
    // starting id appears in the result only when a cycle leads back to it).
    static QStringList descendantIdsSync(SqliteConnection &c, const QString &id);

    // The nearest active category on the way up from startId (startId
    // included). None when the chain ends at a missing or top-level trashed
    // category, or meets a category a second time; `avoid` counts as met
    // already, so a restored category never becomes its own parent.
    static std::optional<Category> nearestLivingAncestorSync(SqliteConnection &c, const QString &startId,
                                                             const std::optional<QString> &avoid = std::nullopt);

private:
    using Change = std::function<void(SqliteConnection &, Category &)>;
    // Reads the active category, applies change to it and writes it back, all
    // in one worker job; returns the written category. Pass a named Change:
    // a temporary argument inside co_await is destroyed twice by GCC 12.
    QCoro::Task<Category> modifyActive(QString id, Change change);

    AppDatabase &m_db;
    CategoryRepository &m_categories;
    LinkRepository &m_links;
    Clock m_clock;
    IdGenerator m_newId;
    ChangeCallback m_changed;
};
