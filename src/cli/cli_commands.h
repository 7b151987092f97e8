#pragma once

#include "cli/cli_arguments.h"
#include "core/database/app_database.h"

#include <QCoroTask>

// Runs one command of the command line over the library database; the
// commands themselves live one a file in commands/.
class CliCommands {
public:
    CliCommands(const CliArguments &args, AppDatabase &db) : m_args(args), m_db(db) {}

    // Throws CliError, DomainException, BackupFormatException or database
    // errors; main() turns them into the exit code.
    QCoro::Task<> run();

private:
    const CliArguments &m_args;
    AppDatabase &m_db;
};
