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

    explicit BackupService(AppDatabase &db) : m_db(db) {}

    // The active library (trash left out), settings and view preferences as
    // the backup document's JSON text (UTF-8).
    QCoro::Task<QByteArray> exportBackup();
    // Decodes `json` first (BackupFormatException, nothing touched), then in
    // one transaction: asks `precondition`, clears the four tables and writes
    // the document's records.
    QCoro::Task<> importBackup(QByteArray json, Precondition precondition = {});

private:
    AppDatabase &m_db;
};
