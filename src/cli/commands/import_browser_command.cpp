// import-browser: the bookmarks of a browser profile on this computer, read
// straight from the browser's own store, through the same preview and
// planner as an HTML import.
#include "cli/commands/commands.h"

#include "cli/category_paths.h"
#include "cli/cli_error.h"
#include "cli/cli_output.h"
#include "cli/commands/bookmark_import_output.h"
#include "cli/commands/library_reads.h"
#include "core/storage/data_directory.h"
#include "features/bookmark_import/application/bookmark_import_service.h"
#include "features/bookmark_import/data/browser_profiles.h"
#include "features/bookmark_import/domain/chromium_bookmarks_reader.h"
#include "features/categories/data/category_repository_sqlite.h"
#include "features/links/data/link_repository_sqlite.h"

#include <QDir>

using nlohmann::ordered_json;

namespace {

// For error texts: each id is put in quotes and joined with a comma, and an empty list gives an
// empty string.
QString profileList(const QList<BrowserProfile> &profiles)
{
    QStringList ids;
    for (const BrowserProfile &p : profiles)
        ids << QStringLiteral("\"%1\"").arg(p.id());
    return ids.join(QStringLiteral(", "));
}

// The profile a name stands for: its full "Browser/profile" name, or a
// browser's name when that browser has one profile only.
const BrowserProfile &choose(const QList<BrowserProfile> &profiles, const std::optional<QString> &wanted)
{
    // The result refers into `profiles`, so the list must outlive it. With the empty case gone
    // first, the messages below have at least one id to name.
    if (profiles.isEmpty())
        throw CliError::user(QStringLiteral("No browser profile with bookmarks was found on this computer."));
    // Without a name, only a single profile leaves no doubt; with two or more the error lists them
    // for the user to pick from.
    if (!wanted) {
        if (profiles.size() == 1)
            return profiles.first();
        throw CliError::user(QStringLiteral("Name the profile to import: %1.").arg(profileList(profiles)));
    }
    // Full ids are tried before browser names, so an id that matches wins at once. Case is ignored
    // in both passes.
    for (const BrowserProfile &p : profiles) {
        if (p.id().compare(*wanted, Qt::CaseInsensitive) == 0)
            return p;
    }
    // Counts the matches instead of stopping at the first: a browser with two profiles ends with
    // matches == 2 and gets the error, not whichever profile came last.
    const BrowserProfile *only = nullptr;
    int matches = 0;
    for (const BrowserProfile &p : profiles) {
        if (p.browser.compare(*wanted, Qt::CaseInsensitive) == 0) {
            only = &p;
            ++matches;
        }
    }
    if (matches == 1)
        return *only;
    // Reached both for an unknown name (0 matches) and for a browser name shared by several
    // profiles.
    throw CliError::user(QStringLiteral("No browser profile \"%1\"; found: %2.").arg(*wanted, profileList(profiles)));
}

} // namespace

// Listing prints what was found and returns without using the library's database; an import picks
// one profile, reads its tree and hands it to the import service.
QCoro::Task<> runImportBrowser(CommandContext &ctx)
{
    const QList<BrowserProfile> profiles = findBrowserProfiles(browserRoots(QDir::homePath()));
    if (ctx.args.listProfiles) {
        // Each with its count, so the one worth importing is plain to see.
        ordered_json list = ordered_json::array();
        QString text;
        for (const BrowserProfile &p : profiles) {
            QString count;
            // -1 marks a store that could not be read, since 0 is a real count. A refusal leaves
            // it at -1: the JSON then has null, and the text shows the refusal's message in the
            // count's place. One unreadable profile doesn't stop the list.
            qsizetype n = -1;
            try {
                n = countBookmarks(readBrowserProfile(p));
                count = QString::number(n);
            } catch (const BrowserBookmarksRefused &refused) {
                count = refused.message();
            }
            ordered_json j = ordered_json::object();
            j["profile"] = p.id().toStdString();
            j["browser"] = p.browser.toStdString();
            if (n >= 0)
                j["bookmarks"] = n;
            else
                j["bookmarks"] = nullptr;
            j["file"] = QDir::toNativeSeparators(p.file).toStdString();
            list.push_back(std::move(j));
            text += QStringLiteral("%1\t%2\t%3\n").arg(p.id(), count, QDir::toNativeSeparators(p.file));
        }
        // With no profiles the JSON is still an array, an empty one, while the text output is a
        // sentence.
        if (ctx.args.json)
            CliOutput::json(list);
        else if (profiles.isEmpty())
            CliOutput::out(QStringLiteral("No browser profile with bookmarks was found on this computer.\n"));
        else
            CliOutput::out(text);
        co_return;
    }
    // A reference into `profiles`, which stays unchanged in the coroutine's frame, so it holds
    // across the awaits below.
    const BrowserProfile &profile =
        choose(profiles, ctx.args.positional.isEmpty() ? std::nullopt : std::optional(ctx.args.positional.first()));
    if (!ctx.args.dryRun)
        co_await ctx.ensureWritable();
    // Read before the destination is looked up, so a refused store ends the command with a data
    // error before any import plan is made.
    BookmarkFolder root;
    try {
        root = readBrowserProfile(profile);
    } catch (const BrowserBookmarksRefused &refused) {
        throw CliError::data(QStringLiteral("Cannot import %1: %2").arg(profile.id(), refused.message()));
    }

    auto finding = BookmarkImportOutput::destination(ctx);
    const std::optional<QString> destination = co_await finding;
    CategoryRepositorySqlite categories(ctx.db);
    LinkRepositorySqlite links(ctx.db);
    BookmarkImportService service(ctx.db, categories, links, {}, {},
                                  FaviconCache(QDir(DataDirectory::path()).filePath(QStringLiteral("favicons"))));
    auto previewing = service.previewTree(std::move(root), destination);
    ImportPlan plan = co_await previewing;
    auto applying = BookmarkImportOutput::showAndApply(ctx, service, std::move(plan));
    co_await applying;
}
