// restore: replaces the library with a backup file's content.
#include "cli/commands/commands.h"

#include "cli/cli_error.h"
#include "cli/cli_output.h"
#include "cli/commands/library_reads.h"
#include "features/backup/application/backup_service.h"
#include "features/backup/data/backup_files.h"

#include <QFile>

using nlohmann::ordered_json;

QCoro::Task<> runRestore(CommandContext &ctx)
{
    // Checked before anything else, so without --yes neither the library nor the file is touched.
    if (!ctx.args.yes)
        throw CliError::user(QStringLiteral("restore replaces every category, link and setting of the library and "
                                            "cannot be undone; add --yes to go ahead."));
    co_await ctx.ensureWritable();
    const QString path = ctx.args.positional.first();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CliError::user(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    // A backup that is too large counts as a data error; another runtime_error while reading
    // counts as a user error, like a file that won't open.
    QByteArray bytes;
    try {
        bytes = readBackupFile(file);
    } catch (const BackupTooLargeException &e) {
        throw CliError::data(QStringLiteral("Cannot restore %1: %2").arg(path, QString::fromUtf8(e.what())));
    } catch (const std::runtime_error &e) {
        throw CliError::user(QStringLiteral("Cannot read %1: %2").arg(path, QString::fromUtf8(e.what())));
    }
    BackupService service(ctx.db);
    // Exceptions from the import aren't caught here: they reach runCommand in main.cpp, which
    // picks the exit code.
    auto task = service.importBackup(std::move(bytes));
    co_await task;
    // Counted in the database after the import. There is no deleted_at filter, so trashed rows
    // count too: 10 active links and 2 in the trash are reported as 12, where stats shows them
    // apart.
    auto countJob = [](SqliteConnection &c) {
        return std::pair<qint64, qint64>(LibraryReads::scalar(c, "SELECT COUNT(*) FROM categories"),
                                         LibraryReads::scalar(c, "SELECT COUNT(*) FROM links"));
    };
    const auto [categories, links] = co_await ctx.db.read(std::move(countJob));
    if (ctx.args.json) {
        ordered_json j = ordered_json::object();
        j["categories"] = categories;
        j["links"] = links;
        CliOutput::json(j);
    } else {
        CliOutput::out(QStringLiteral("Backup restored: %1 categories, %2 links.\n").arg(categories).arg(links));
    }
}
