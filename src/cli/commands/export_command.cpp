// export: the whole library as a backup file, or on stdout.
#include "cli/commands/commands.h"

#include "cli/cli_error.h"
#include "cli/cli_output.h"
#include "core/storage/private_files.h"
#include "features/backup/application/backup_service.h"

#include <QDir>

QCoro::Task<> runExport(CommandContext &ctx)
{
    BackupService service(ctx.db);
    auto task = service.exportBackup();
    const QByteArray bytes = co_await task;
    if (ctx.args.positional.isEmpty()) {
        CliOutput::out(bytes);
        co_return;
    }
    const QString path = ctx.args.positional.first();
    // Written beside the target and renamed over it: an interrupted export
    // never leaves half a backup where a whole one was.
    // Owner-only: the copy holds the whole library.
    if (const QString failure = PrivateFiles::write(path, bytes); !failure.isEmpty())
        throw CliError::user(QStringLiteral("Cannot write %1: %2").arg(path, failure));
    CliOutput::err(QStringLiteral("Backup saved to %1\n").arg(QDir::toNativeSeparators(path)));
}
