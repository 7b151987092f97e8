// export-bookmarks: the library, or one category, as a browser bookmark file.
#include "cli/commands/commands.h"

#include "cli/category_paths.h"
#include "cli/cli_error.h"
#include "cli/cli_output.h"
#include "cli/commands/library_reads.h"
#include "core/storage/private_files.h"
#include "features/bookmark_export/application/bookmark_export_service.h"

#include <QDir>

using nlohmann::ordered_json;

// Has BookmarkExportService build the HTML for the whole library or one category, held complete in
// memory, then sends it to stdout or to the file named as the first positional argument. A summary
// follows only when a file was written.
QCoro::Task<> runExportBookmarks(CommandContext &ctx)
{
    std::optional<QString> categoryId;
    if (ctx.args.category) {
        const QStringList segments = CategoryPaths::split(*ctx.args.category);
        auto findJob = [segments](SqliteConnection &c) {
            return CategoryPaths(LibraryReads::activeCategories(c)).find(segments);
        };
        categoryId = co_await ctx.db.read(std::move(findJob));
        // Without this stop, a mistyped category would leave the id empty, and the export would
        // cover the whole library instead.
        if (!categoryId)
            throw CliError::user(QStringLiteral("No category \"%1\" in the library.").arg(*ctx.args.category));
    }
    BookmarkExportService service(ctx.db);
    auto exporting = service.exportHtml(categoryId);
    const BookmarkExport result = co_await exporting;
    // With no file name the HTML itself is the result, so stdout carries nothing else and --json
    // has no effect.
    if (ctx.args.positional.isEmpty()) {
        CliOutput::out(result.html);
        co_return;
    }
    const QString path = ctx.args.positional.first();
    // Whole or not at all, and owner-only: the file lists the whole library.
    if (const QString failure = PrivateFiles::write(path, result.html); !failure.isEmpty())
        throw CliError::user(QStringLiteral("Cannot write %1: %2").arg(path, failure));
    // Reached only after the file was written. The JSON summary goes to stdout as a result, the
    // plain sentence to stderr as a note.
    if (ctx.args.json) {
        ordered_json j = ordered_json::object();
        j["folders"] = result.folders;
        j["links"] = result.links;
        j["path"] = QDir::toNativeSeparators(path).toStdString();
        CliOutput::json(j);
    } else {
        CliOutput::err(QStringLiteral("Exported %1 links in %2 folders to %3\n")
                           .arg(result.links)
                           .arg(result.folders)
                           .arg(QDir::toNativeSeparators(path)));
    }
}
