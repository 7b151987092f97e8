#pragma once

#include "core/database/app_database.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <functional>
#include <memory>

struct BackupData;

// Exports the whole library as one JSON backup document and restores a
// library from one, replacing everything.
class BackupService {
public:
    // Asked inside the restore transaction, on the database worker, before
    // anything is deleted; answering false aborts the restore with
    // ImportAbortedException and nothing changes.
    using Precondition = std::function<bool(SqliteConnection &)>;
    // Run inside the restore transaction, on the database worker, after the
    // document's records are written: sees exactly the restored library, with
    // no other write in between.
    using AfterWrite = std::function<void(SqliteConnection &)>;

    explicit BackupService(AppDatabase &db) : m_db(db) {}

    // The active library (trash left out), settings and view preferences as
    // the backup document's JSON text (UTF-8).
    QCoro::Task<QByteArray> exportBackup();
    // The same document written straight to the file `path` as the rows are
    // read, so memory stays flat whatever the library's size: whole or not
    // at all (written beside it, then renamed), readable by this user only.
    // Raises std::runtime_error with the system's reason when it cannot be
    // written; nothing is left behind then.
    QCoro::Task<> exportBackupTo(QString path);
    // Decodes `json` first, off the interface thread (BackupFormatException,
    // or BackupTooLargeException over the size limit; nothing touched), and
    // mends it (repairForRestore: links with a refused address left out,
    // broken parent chains made top level), then in one transaction: asks
    // `precondition`, clears the four tables, writes the document's records
    // and settings except the app lock's, whose local values stay, and runs
    // `afterWrite`.
    QCoro::Task<> importBackup(QByteArray json, Precondition precondition = {}, AfterWrite afterWrite = {});

    // The two halves of importBackup, for a caller with work in between.
    // decodeOffThread decodes and mends, raising as importBackup's decoding
    // does; importDecoded runs the transaction on what it returned.
    static QCoro::Task<std::shared_ptr<const BackupData>> decodeOffThread(QByteArray json);
    QCoro::Task<> importDecoded(std::shared_ptr<const BackupData> data, Precondition precondition = {},
                                AfterWrite afterWrite = {});

private:
    AppDatabase &m_db;
};
