#pragma once

#include "core/database/app_database.h"
#include "features/bulk_actions/domain/bulk_deletion.h"
#include "features/bulk_actions/domain/bulk_deletion_impact.h"
#include "features/bulk_actions/domain/bulk_move.h"

#include <QCoroTask>
#include <QStringList>
#include <optional>

// Moves, stars and trashes many records at once. Every operation reads and
// writes inside one database job, so it sees one consistent library and
// either all of its changes land or none (any error rolls the job back).
// Records that vanished or were trashed since they were selected are
// skipped and not counted.
class BulkActionService {
public:
    explicit BulkActionService(AppDatabase &db) : m_db(db) {}

    // Raises "Target category not found." when the target is missing or trashed.
    QCoro::Task<BulkMove> moveLinks(QStringList ids, QString targetCategoryId);
    // A target of none moves to the top level. Raises the not-found error as
    // above, and the cycle error when the target is one of the moved
    // categories or lies below one of them.
    QCoro::Task<BulkMove> moveCategories(QStringList ids, std::optional<QString> targetCategoryId);
    // Returns the number of links changed.
    QCoro::Task<int> setLinksFavorite(QStringList ids, bool favorite);
    QCoro::Task<BulkDeletion> deleteLinksToTrash(QStringList ids);
    // Trashes the categories, every live category below them and the live
    // links of all of those, with one deletion time.
    QCoro::Task<BulkDeletion> deleteCategoriesToTrash(QStringList ids);
    QCoro::Task<BulkDeletionImpact> deletionImpact(QStringList ids);
    // Puts moved records back where they were, skipping those that are gone,
    // trashed, or (categories) whose former parent now lies below them.
    QCoro::Task<> undoMove(BulkMove record);
    // Takes the recorded records that still exist out of the trash again.
    QCoro::Task<> undoDelete(BulkDeletion record);

private:
    AppDatabase &m_db;
};
