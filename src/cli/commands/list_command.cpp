// list: every link, or a category's own.
#include "cli/commands/commands.h"

#include "cli/category_paths.h"
#include "cli/cli_error.h"
#include "cli/commands/library_reads.h"
#include "cli/commands/link_listing.h"
#include "features/links/data/link_repository_sqlite.h"

QCoro::Task<> runList(CommandContext &ctx)
{
    // Left empty when no category was asked for, which the job below takes as the whole library.
    std::optional<QStringList> segments;
    if (ctx.args.category)
        segments = CategoryPaths::split(*ctx.args.category);
    // A missing category is carried back as a flag, so the error is thrown after the read job has
    // ended.
    struct Result {
        bool found = true;
        QList<Listed> links;
    };
    // Holds its own copy of the segments. Paths and links are read in the same job, so each link's
    // path comes from the categories loaded beside it.
    auto job = [segments](SqliteConnection &c) {
        const CategoryPaths paths(LibraryReads::activeCategories(c));
        Result r;
        if (segments) {
            const auto id = paths.find(*segments);
            if (!id) {
                r.found = false;
                return r;
            }
            r.links = listed(LinkRepositorySqlite::inCategorySync(c, *id), paths);
        } else {
            r.links = listed(LibraryReads::activeLinks(c), paths);
        }
        return r;
    };
    const Result result = co_await ctx.db.read(std::move(job));
    if (!result.found)
        throw CliError::user(QStringLiteral("No category \"%1\" in the library.").arg(*ctx.args.category));
    printLinks(result.links, ctx.args.json);
}
