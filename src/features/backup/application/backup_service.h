#pragma once

#include "core/database/app_database.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <functional>

// Exports the whole library as one JSON backup document and restores a
// library from one, replacing everything.
class BackupService {
public:
    // Asked inside the restore transaction, on the database worker, before
    // anything is deleted; answering false aborts the restore with
    // ImportAbortedException and nothing changes.
    using Precondition = std::function<bool(SqliteConnection &)>;

    // Run in the same transaction after the document's records are written,
    // for what must land together with them or not at all.
    using Finish = std::function<void(SqliteConnection &)>;

    explicit BackupService(AppDatabase &db) : m_db(db) {}

    // The active library (trash left out), settings and view preferences as
    // the backup document's JSON text (UTF-8).
    QCoro::Task<QByteArray> exportBackup();
    // Decodes `json` first (BackupFormatException, nothing touched), then in
    // one transaction: asks `precondition`, clears the four tables, writes
    // the document's records and runs `finish`.
    QCoro::Task<> importBackup(QByteArray json, Precondition precondition = {}, Finish finish = {});

private:
    AppDatabase &m_db;
};
