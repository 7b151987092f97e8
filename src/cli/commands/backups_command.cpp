// backups: the automatic daily backups beside the library.
#include "cli/commands/commands.h"

#include "cli/cli_output.h"
#include "core/storage/data_directory.h"
#include "features/backup/data/daily_backup_folder.h"

#include <QDir>

using nlohmann::ordered_json;

// Lists the entries that DailyBackupFolder finds for the data directory, as a JSON array or as
// lines of date, size and path separated by tabs. From the context it uses the arguments alone,
// never ctx.db.
QCoro::Task<> runBackups(CommandContext &ctx)
{
    // Only the folder is read: the library itself is not opened.
    const DailyBackupFolder folder(DailyBackupFolder::inDataFolder(DataDirectory::path()));
    const QList<DailyBackupFolder::Entry> entries = folder.entries();
    if (ctx.args.json) {
        // Starts as an array so that no backups prints as [] here; the sentence below is for text
        // output only.
        ordered_json list = ordered_json::array();
        for (const DailyBackupFolder::Entry &e : entries) {
            ordered_json j = ordered_json::object();
            j["date"] = e.day.toString(Qt::ISODate).toStdString();
            j["size"] = e.size;
            j["path"] = QDir::toNativeSeparators(e.path).toStdString();
            list.push_back(std::move(j));
        }
        CliOutput::json(list);
        co_return;
    }
    if (entries.isEmpty()) {
        CliOutput::out(QStringLiteral("No automatic backups in %1\n").arg(QDir::toNativeSeparators(folder.folder())));
        co_return;
    }
    QString text;
    // The path is filled in last, so a "%1" or "%2" inside a folder name is not taken for a place
    // marker by a later arg().
    for (const DailyBackupFolder::Entry &e : entries)
        text += QStringLiteral("%1\t%2\t%3\n").arg(e.day.toString(Qt::ISODate)).arg(e.size).arg(QDir::toNativeSeparators(e.path));
    CliOutput::out(text);
}
