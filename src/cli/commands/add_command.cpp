// add: one link, filed under a category path that is created as needed.
#include "cli/commands/commands.h"

#include "cli/category_paths.h"
#include "cli/cli_output.h"
#include "cli/commands/library_reads.h"
#include "core/errors/domain_exception.h"
#include "core/storage/data_directory.h"
#include "core/utils/clock.h"
#include "core/utils/ids.h"
#include "core/utils/url_helpers.h"
#include "features/capture/data/http_metadata_service.h"
#include "features/categories/application/category_service.h"
#include "features/categories/data/category_repository_sqlite.h"
#include "features/links/application/link_service.h"
#include "features/links/data/link_repository_sqlite.h"

#include <QDir>

namespace {

// A link lives in a category; `add` without --category files it here.
const QString kDefaultCategory = QStringLiteral("Inbox");

} // namespace

QCoro::Task<> runAdd(CommandContext &ctx)
{
    co_await ctx.ensureWritable();
    const QString url = ctx.args.positional.first();
    const QStringList segments = CategoryPaths::split(ctx.args.category.value_or(kDefaultCategory));
    // The services check these too; checked first here so that a refused
    // link leaves no new categories behind.
    if (ctx.args.title && ctx.args.title->trimmed().isEmpty())
        throw ValidationException::emptyLinkTitle();
    if (url.trimmed().isEmpty())
        throw ValidationException::emptyLinkUrl();

    CategoryRepositorySqlite categoryStore(ctx.db);
    LinkRepositorySqlite linkStore(ctx.db);
    CategoryService categories(ctx.db, categoryStore, linkStore, systemUtcNow, uuidV4);
    LinkService links(ctx.db, linkStore, categoryStore, systemUtcNow, uuidV4);

    // The category path: existing categories are found by name, the rest of
    // the path is created below the last one found.
    auto findJob = [](SqliteConnection &c) { return LibraryReads::activeCategories(c); };
    const QList<Category> existingCategories = co_await ctx.db.read(std::move(findJob));
    const CategoryPaths paths(existingCategories);
    std::optional<QString> parent;
    QStringList names;
    int created = 0;
    for (const QString &segment : segments) {
        std::optional<QString> existing = created == 0 ? paths.child(parent, segment) : std::nullopt;
        if (existing) {
            parent = existing;
            names << paths.nameOf(*existing);
            continue;
        }
        auto createTask = categories.create(segment, parent);
        const Category category = co_await createTask;
        parent = category.id;
        names << category.name;
        ++created;
    }
    const QString path = names.join(u'/');

    // Without a title the page is looked up, as the app does for a new link;
    // its host stands in when the lookup finds no title.
    LinkMetadata metadata;
    QString title;
    if (ctx.args.title) {
        title = *ctx.args.title;
    } else {
        HttpMetadataService lookup(QDir(DataDirectory::path()).filePath(QStringLiteral("favicons")));
        auto fetchTask = lookup.fetch(url.trimmed());
        metadata = co_await fetchTask;
        if (metadata.websiteName && !metadata.websiteName->trimmed().isEmpty()) {
            title = *metadata.websiteName;
        } else {
            title = linkHost(url);
            CliOutput::err(QStringLiteral("No page title found; using \"%1\" as the title.\n").arg(title));
        }
    }
    auto createLink = links.create(*parent, title, url, std::nullopt, metadata.websiteName, metadata.faviconUrl,
                                   metadata.faviconPath);
    const Link link = co_await createLink;

    if (ctx.args.json) {
        CliOutput::json(CliOutput::linkJson(link, path));
    } else {
        CliOutput::out(QStringLiteral("Added \"%1\" to %2 (%3)\n").arg(link.title, path, link.id));
        if (created > 0)
            CliOutput::err(QStringLiteral("Created %1 new categor%2 for %3.\n")
                               .arg(created)
                               .arg(created == 1 ? QStringLiteral("y") : QStringLiteral("ies"))
                               .arg(path));
    }
}
