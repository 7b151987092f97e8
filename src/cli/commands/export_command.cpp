// export: the whole library as a backup file, or on stdout.
#include "cli/commands/commands.h"

#include "cli/cli_error.h"
#include "cli/cli_output.h"
#include "core/database/sqlite_connection.h"
#include "features/backup/application/backup_service.h"

#include <QDir>

QCoro::Task<> runExport(CommandContext &ctx)
{
    BackupService service(ctx.db);
    if (ctx.args.positional.isEmpty()) {
        auto task = service.exportBackup();
        const QByteArray bytes = co_await task;
        CliOutput::out(bytes);
        co_return;
    }
    const QString path = ctx.args.positional.first();
    // Streamed into a file beside the target and renamed over it: an
    // interrupted export never leaves half a backup where a whole one was,
    // and a library of any size is written in flat memory. Owner-only: the
    // copy holds the whole library.
    try {
        auto task = service.exportBackupTo(path);
        co_await task;
    } catch (const DatabaseError &) {
        throw;
    } catch (const std::runtime_error &e) {
        throw CliError::user(QStringLiteral("Cannot write %1: %2").arg(path, QString::fromStdString(e.what())));
    }
    CliOutput::err(QStringLiteral("Backup saved to %1\n").arg(QDir::toNativeSeparators(path)));
}
