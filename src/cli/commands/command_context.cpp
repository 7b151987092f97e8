#include "cli/commands/commands.h"

#include "app/single_instance.h"
#include "cli/cli_error.h"
#include "core/storage/data_directory.h"

#include <QDir>
#include <QFileInfo>

namespace {

// How long a write waits for another quillbox-cli command that holds the
// library's writer lock.
constexpr int kOtherWriterWaitMs = 30000;

bool sameFolder(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

const CommandEntry kCommands[] = {
    {"export", runExport},
    {"restore", runRestore},
    {"import-bookmarks", runImportBookmarks},
    {"add", runAdd},
    {"list", runList},
    {"search", runSearch},
    {"duplicates", runDuplicates},
    {"stats", runStats},
    {"check-links", runCheckLinks},
    {"backups", runBackups},
    {"export-bookmarks", runExportBookmarks},
    {"import-browser", runImportBrowser},
};

} // namespace

std::span<const CommandEntry> allCommands()
{
    return kCommands;
}

void CommandContext::ensureLibraryNotOpenInApp()
{
    // The writer's lock decides, not the question to the window: between a
    // question and the first write the window could start. Once taken, the
    // lock is held until the command ends, and the window waits for it.
    const QString mine = DataDirectory::path();
    try {
        lock = LibraryLock::acquire(mine, 0);
        if (lock)
            return;
        const QString running = SingleInstance::runningInstanceDatabase();
        if (!running.isEmpty() && sameFolder(running, mine))
            throw CliError::user(QStringLiteral("Quillbox is open on this library (%1). Close the window, then run "
                                                "\"%2\" again.")
                                     .arg(QDir::toNativeSeparators(mine), args.command));
        // Another quillbox-cli command is writing: wait for it a while.
        lock = LibraryLock::acquire(mine, kOtherWriterWaitMs);
    } catch (const std::runtime_error &e) {
        throw CliError::data(QString::fromUtf8(e.what()));
    }
    if (!lock)
        throw CliError::user(QStringLiteral("Another program is changing this library (%1). Run \"%2\" again when "
                                            "it has finished.")
                                 .arg(QDir::toNativeSeparators(mine), args.command));
}

QCoro::Task<> CommandContext::ensureWritable()
{
    ensureLibraryNotOpenInApp();
    co_await db.checkIntegrity();
}
