// stats: what the library holds.
#include "cli/commands/commands.h"

#include "cli/cli_output.h"
#include "cli/commands/library_reads.h"

using nlohmann::ordered_json;

QCoro::Task<> runStats(CommandContext &ctx)
{
    // The job fills these by position, so their order must match the order of the queries below;
    // all are qint64, and a swap would compile unnoticed.
    struct Stats {
        qint64 categories, links, favorites, trashedCategories, trashedLinks, opens, settings;
    };
    // Favorites are also part of the link count, and trashed rows have counts of their own. Opens
    // leave the trash out: active links opened 3 and 4 times and a trashed one opened 5 times give
    // 7. SUM over no rows is NULL, which COALESCE turns into 0.
    auto job = [](SqliteConnection &c) {
        return Stats{
            LibraryReads::scalar(c, "SELECT COUNT(*) FROM categories WHERE deleted_at IS NULL"),
            LibraryReads::scalar(c, "SELECT COUNT(*) FROM links WHERE deleted_at IS NULL"),
            LibraryReads::scalar(c, "SELECT COUNT(*) FROM links WHERE deleted_at IS NULL AND is_favorite = 1"),
            LibraryReads::scalar(c, "SELECT COUNT(*) FROM categories WHERE deleted_at IS NOT NULL"),
            LibraryReads::scalar(c, "SELECT COUNT(*) FROM links WHERE deleted_at IS NOT NULL"),
            LibraryReads::scalar(c, "SELECT COALESCE(SUM(open_count), 0) FROM links WHERE deleted_at IS NULL"),
            LibraryReads::scalar(c, "SELECT COUNT(*) FROM settings_entries"),
        };
    };
    const Stats s = co_await ctx.db.read(std::move(job));
    if (ctx.args.json) {
        // The keys are printed in the order they are added. The settings count appears here only,
        // not in the text below.
        ordered_json j = ordered_json::object();
        j["categories"] = s.categories;
        j["links"] = s.links;
        j["favorites"] = s.favorites;
        j["trashedCategories"] = s.trashedCategories;
        j["trashedLinks"] = s.trashedLinks;
        j["opens"] = s.opens;
        j["settings"] = s.settings;
        CliOutput::json(j);
        co_return;
    }
    // Each arg() fills the lowest marker left, so the calls must follow the order of %1 to %6.
    CliOutput::out(QStringLiteral("Categories: %1\nLinks: %2\nFavorites: %3\nIn the trash: %4 categories, %5 links\n"
                                  "Opens: %6\n")
                       .arg(s.categories)
                       .arg(s.links)
                       .arg(s.favorites)
                       .arg(s.trashedCategories)
                       .arg(s.trashedLinks)
                       .arg(s.opens));
}
