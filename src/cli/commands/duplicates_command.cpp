// duplicates: links saved more than once, grouped by normalised address.
#include "cli/commands/commands.h"

#include "cli/category_paths.h"
#include "cli/cli_output.h"
#include "cli/commands/library_reads.h"
#include "cli/commands/link_listing.h"
#include "features/organization/domain/duplicate_report.h"

using nlohmann::ordered_json;

// Finds the duplicate groups and resolves their category paths inside one database job, then
// prints them as JSON or as indented text. The job returns a self-contained list of groups, so no
// further read is needed while printing.
QCoro::Task<> runDuplicates(CommandContext &ctx)
{
    struct Group {
        QString key;
        QList<Listed> links;
    };
    auto job = [](SqliteConnection &c) {
        // Categories and links are read over the same connection in the same job, and the path
        // lookup lives only as long as the job; what leaves it is the finished path text.
        const CategoryPaths paths(LibraryReads::activeCategories(c));
        // The duplicates screen's grouping: by normalised address, oldest
        // copy first, groups worst first.
        QList<Group> out;
        // The loop binds to a data member of the returned report, which keeps that whole temporary
        // report alive until the loop ends.
        for (const DuplicateGroup &g : findDuplicates(LibraryReads::activeLinks(c)).acrossCategories) {
            Group group{g.key, {}};
            for (const Link &l : g.links)
                group.links.append({l, paths.pathOf(l.categoryId)});
            out.append(std::move(group));
        }
        return out;
    };
    const QList<Group> groups = co_await ctx.db.read(std::move(job));
    if (ctx.args.json) {
        // With no duplicates this prints as an empty array; the plain sentence further down
        // belongs to text output.
        ordered_json array = ordered_json::array();
        for (const Group &g : groups) {
            ordered_json j = ordered_json::object();
            j["key"] = g.key.toStdString();
            j["count"] = g.links.size();
            ordered_json links = ordered_json::array();
            for (const Listed &l : g.links)
                links.push_back(CliOutput::linkJson(l.link, l.path));
            j["links"] = std::move(links);
            array.push_back(std::move(j));
        }
        CliOutput::json(array);
        co_return;
    }
    QString text;
    for (const Group &g : groups) {
        text += QStringLiteral("%1 (%2 copies)\n").arg(g.key).arg(g.links.size());
        for (const Listed &l : g.links)
            text += QStringLiteral("  ") + CliOutput::linkLine(l.link, l.path);
    }
    if (groups.isEmpty())
        text = QStringLiteral("No duplicates found.\n");
    CliOutput::out(text);
}
