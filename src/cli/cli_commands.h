#pragma once

#include "cli/cli_arguments.h"
#include "core/database/app_database.h"
#include "core/storage/library_lock.h"

#include <QByteArray>
#include <QCoroTask>

// Runs one command of the command line over the library database. Each
// command reads in one job or writes in one transaction.
class CliCommands {
public:
    CliCommands(const CliArguments &args, AppDatabase &db) : m_args(args), m_db(db) {}

    // Throws CliError, DomainException, BackupFormatException or database
    // errors; main() turns them into the exit code.
    QCoro::Task<> run();

private:
    QCoro::Task<> exportLibrary();
    QCoro::Task<> restore();
    QCoro::Task<> importBookmarks();
    QCoro::Task<> add();
    QCoro::Task<> list();
    QCoro::Task<> search();
    QCoro::Task<> duplicates();
    QCoro::Task<> stats();
    QCoro::Task<> checkLinks();
    QCoro::Task<> backups();

    // Takes the library's writer lock for the rest of the command; refuses
    // while the Quillbox window is open on the same library.
    void ensureLibraryNotOpenInApp() const;
    // The lock, then SQLite's quick check over the whole library: a damaged
    // page the command's own statements might never meet still stops it
    // before its first write (LibraryDamagedError).
    QCoro::Task<> ensureWritable();

    const CliArguments &m_args;
    AppDatabase &m_db;
    mutable std::unique_ptr<LibraryLock> m_lock;
};
