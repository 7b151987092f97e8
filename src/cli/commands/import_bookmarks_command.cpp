// import-bookmarks: a browser's exported bookmark file, through the same
// preview and planner as the window's import.
#include "cli/commands/commands.h"

#include "cli/category_paths.h"
#include "cli/cli_error.h"
#include "cli/cli_output.h"
#include "cli/commands/bookmark_import_output.h"
#include "cli/commands/library_reads.h"
#include "core/storage/data_directory.h"
#include "features/bookmark_import/application/bookmark_import_service.h"
#include "features/bookmark_import/domain/bookmark_import_messages.h"
#include "features/bookmark_import/domain/netscape_bookmark_parser.h"
#include "features/categories/data/category_repository_sqlite.h"
#include "features/links/data/link_repository_sqlite.h"

#include <QDir>

using nlohmann::ordered_json;

QCoro::Task<> runImportBookmarks(CommandContext &ctx)
{
    // The check comes before the file is read and is left out for a dry run.
    if (!ctx.args.dryRun)
        co_await ctx.ensureWritable();
    const QString path = ctx.args.positional.first();
    QByteArray bytes = BookmarkImportOutput::readBookmarkFile(path);

    auto finding = BookmarkImportOutput::destination(ctx);
    // Resolved before the preview, since the preview takes the destination as an argument; an
    // empty optional is passed on as it is.
    const std::optional<QString> destination = co_await finding;

    CategoryRepositorySqlite categories(ctx.db);
    LinkRepositorySqlite links(ctx.db);
    BookmarkImportService service(ctx.db, categories, links, {}, {},
                                  FaviconCache(QDir(DataDirectory::path()).filePath(QStringLiteral("favicons"))));
    // Browsers write UTF-8; malformed sequences are replaced, never refused.
    auto previewTask = service.previewUtf8(std::move(bytes), destination);
    // Declared outside the try so that it outlives it. A QCoro task rethrows its exception at the
    // co_await, so that is the statement to guard; a refusal becomes a data error naming the path,
    // and other exceptions go on to the caller.
    ImportPlan plan;
    try {
        plan = co_await previewTask;
    } catch (const BookmarkFileRefused &refused) {
        throw CliError::data(QStringLiteral("Cannot import %1: %2").arg(path, refused.message()));
    }

    // The service and both repositories live in this coroutine's frame, so they last until the
    // awaited work has finished.
    auto applying = BookmarkImportOutput::showAndApply(ctx, service, std::move(plan));
    co_await applying;
}
