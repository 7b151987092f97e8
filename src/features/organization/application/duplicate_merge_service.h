#pragma once

#include "core/database/app_database.h"
#include "core/utils/instant.h"
#include "features/organization/domain/duplicate_merge.h"

#include <QCoroTask>
#include <QStringList>
#include <functional>
#include <optional>

// Folds the copies of one address into a single link (see
// foldDuplicateCopies) and moves the others to the trash, and takes such a
// merge back. Each runs as one database job: all of it lands or nothing does.
class DuplicateMergeService {
public:
    using Clock = std::function<Instant()>;

    // `clock` stamps the changes; empty means the system clock.
    explicit DuplicateMergeService(AppDatabase &db, Clock clock = {}) : m_db(db), m_clock(std::move(clock)) { }

    // Merges the live links among `ids`. `keeperId` empty keeps the oldest;
    // `categoryId` empty leaves the keeper where it is. Copies trashed or
    // gone meanwhile are left out. Raises NotFoundException when the chosen
    // keeper or category is gone or no other live copy is left.
    QCoro::Task<DuplicateMerge> merge(QStringList ids, QString keeperId = {}, QString categoryId = {});
    // Puts the keeper's row back exactly as it was and takes the copies this
    // merge trashed out of the trash as they were. A record deleted for good
    // meanwhile stays gone; a copy restored meanwhile is left alone.
    QCoro::Task<> undo(DuplicateMerge merge);

    // The job itself, for callers already on the database worker (benchmarks).
    static DuplicateMerge mergeSync(SqliteConnection &c, const QStringList &ids, const QString &keeperId,
                                    const QString &categoryId, Instant now);

private:
    Instant now() const;

    AppDatabase &m_db;
    Clock m_clock;
};
