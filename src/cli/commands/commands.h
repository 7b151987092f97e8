#pragma once

#include "cli/cli_arguments.h"
#include "core/database/app_database.h"
#include "core/storage/library_lock.h"

#include <QCoroTask>

#include <memory>
#include <span>

// What every command runs with: its arguments, the library, and the writer's
// lock once a command that writes has taken it.
struct CommandContext {
    const CliArguments &args;
    AppDatabase &db;
    std::unique_ptr<LibraryLock> lock;

    // Takes the library's writer lock for the rest of the command; refuses
    // while the Quillbox window is open on the same library.
    void ensureLibraryNotOpenInApp();
    // The lock, then SQLite's quick check over the whole library: a damaged
    // page the command's own statements might never meet still stops it
    // before its first write (LibraryDamagedError).
    QCoro::Task<> ensureWritable();
};

// Each command reads in one job or writes in one transaction. They throw
// CliError, DomainException, BackupFormatException or database errors;
// main() turns them into the exit code.
using CommandFunction = QCoro::Task<> (*)(CommandContext &);

QCoro::Task<> runExport(CommandContext &ctx);
QCoro::Task<> runRestore(CommandContext &ctx);
QCoro::Task<> runImportBookmarks(CommandContext &ctx);
QCoro::Task<> runAdd(CommandContext &ctx);
QCoro::Task<> runList(CommandContext &ctx);
QCoro::Task<> runSearch(CommandContext &ctx);
QCoro::Task<> runDuplicates(CommandContext &ctx);
QCoro::Task<> runStats(CommandContext &ctx);
QCoro::Task<> runCheckLinks(CommandContext &ctx);
QCoro::Task<> runBackups(CommandContext &ctx);
QCoro::Task<> runExportBookmarks(CommandContext &ctx);
QCoro::Task<> runImportBrowser(CommandContext &ctx);

struct CommandEntry {
    const char *name;
    CommandFunction run;
};
// Every command by the name it is called with.
std::span<const CommandEntry> allCommands();
