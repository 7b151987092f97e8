// quillbox-cli: the library on the command line — backups, bookmark imports,
// adding, listing and finding links — over the same database file as the app.
#include "cli/cli_arguments.h"
#include "cli/cli_commands.h"
#include "cli/cli_error.h"
#include "cli/cli_output.h"
#include "core/database/app_database.h"
#include "core/errors/domain_exception.h"
#include "core/storage/data_directory.h"
#include "build_config.h"
#include "features/backup/data/daily_backup_folder.h"
#include "features/backup/domain/backup_format_exception.h"
#include "features/backup/domain/import_aborted_exception.h"
#include "core/platform/console_text.h"
#include "core/platform/process_memory.h"

#include <QCoreApplication>
#include <QDir>
#include <QCoroTask>

#include <cstdio>
#include <optional>

namespace {

int fail(int code, const QString &message)
{
    CliOutput::err(QStringLiteral("quillbox-cli: %1\n").arg(message));
    return code;
}

QCoro::Task<int> runCommand(const CliArguments &args)
{
    try {
        if (args.dataDir)
            DataDirectory::setOverride(*args.dataDir);
        const QString file = DataDirectory::databaseFilePath();
        AppDatabase db([file] { return file; });
        CliCommands commands(args, db);
        auto task = commands.run();
        co_await task;
        co_return 0;
    } catch (const CliError &e) {
        co_return fail(e.code(), e.message());
    } catch (const DomainException &e) {
        co_return fail(CliError::UserError, e.message());
    } catch (const BackupFormatException &e) {
        co_return fail(CliError::DataError, QStringLiteral("That file isn't a valid backup: %1").arg(e.message()));
    } catch (const ImportAbortedException &e) {
        co_return fail(CliError::DataError, e.toString());
    } catch (const LibraryDamagedError &e) {
        // Nothing was written: the command stops at the first sign of damage.
        const QString backups = DailyBackupFolder::inDataFolder(DataDirectory::pathOrEmpty());
        // The error's own text already says that the file is damaged; what
        // follows its colon is SQLite's account of where.
        QString detail = QString::fromUtf8(e.what());
        if (const qsizetype colon = detail.indexOf(QLatin1String(": ")); colon >= 0)
            detail = detail.mid(colon + 2);
        QString message = QStringLiteral("The library file is damaged; nothing was written to it (%1).").arg(detail);
        if (!backups.isEmpty())
            message += QStringLiteral(" The automatic daily backups are in %1; \"quillbox-cli backups\" lists them.")
                           .arg(QDir::toNativeSeparators(backups));
        co_return fail(CliError::DataError, message);
    } catch (const NewerLibraryError &e) {
        co_return fail(CliError::DataError, QString::fromUtf8(e.what()));
    } catch (const std::exception &e) {
        // Database errors, an unusable data folder, unreadable stored values.
        co_return fail(CliError::DataError, QString::fromUtf8(e.what()));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    ProcessMemory::keepFreedMemoryForReuse();
    ConsoleText::prepare();
    QCoreApplication app(argc, argv);
    // The same names as the app, so the default data folder is the app's own.
    QCoreApplication::setApplicationName(QStringLiteral("Quillbox"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quillbox"));

    CliArguments args;
    try {
        args = CliArguments::parse(app.arguments().mid(1));
    } catch (const CliError &e) {
        return fail(e.code(), e.message());
    }
    if (args.help) {
        CliOutput::out(CliArguments::usage());
        return 0;
    }
    if (args.version) {
        CliOutput::out(QStringLiteral("quillbox-cli %1\n").arg(QStringLiteral(QUILLBOX_VERSION_NAME)));
        return 0;
    }

    std::optional<int> exitCode;
    auto runner = [&args, &exitCode]() -> QCoro::Task<> {
        auto task = runCommand(args);
        exitCode = co_await task;
        QCoreApplication::quit();
    };
    auto running = runner();
    if (!exitCode)
        app.exec();
    std::fflush(stdout);
    return exitCode.value_or(CliError::DataError);
}
