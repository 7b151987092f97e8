// search: the links whose title, address or description hold a text.
#include "cli/commands/commands.h"

#include "cli/category_paths.h"
#include "cli/cli_output.h"
#include "cli/commands/library_reads.h"
#include "cli/commands/link_listing.h"
#include "features/links/data/link_repository_sqlite.h"

#include <QElapsedTimer>
#include <cstdio>

QCoro::Task<> runSearch(CommandContext &ctx)
{
    const QString text = ctx.args.positional.first();
    const bool letterVariants = ctx.args.letterVariants;
    auto job = [text, letterVariants](SqliteConnection &c) {
        const CategoryPaths paths(LibraryReads::activeCategories(c));
        QList<Listed> out;
        for (const Link &l : LinkRepositorySqlite::searchSync(c, text, letterVariants))
            out.append({l, paths.pathOf(l.categoryId)});
        return out; // the store's order: by title
    };
    QElapsedTimer clock;
    clock.start();
    const QList<Listed> found = co_await ctx.db.read(std::move(job));
    const qint64 queryNs = clock.nsecsElapsed();
    printLinks(found, ctx.args.json);
    std::fflush(stdout);
    // For the benchmark: where the time goes, kept off the output itself.
    if (qEnvironmentVariableIsSet("QUILLBOX_CLI_TIMINGS"))
        CliOutput::err(QStringLiteral("search: %1 rows, query %2 ms, output %3 ms\n")
                           .arg(found.size())
                           .arg(queryNs / 1e6, 0, 'f', 1)
                           .arg((clock.nsecsElapsed() - queryNs) / 1e6, 0, 'f', 1));
}
