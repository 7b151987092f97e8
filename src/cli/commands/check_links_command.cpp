// check-links: asks every link's server whether the page is still there.
#include "cli/commands/commands.h"

#include "cli/category_paths.h"
#include "cli/cli_error.h"
#include "cli/cli_output.h"
#include "cli/commands/library_reads.h"
#include "features/categories/data/category_repository_sqlite.h"
#include "features/links/data/link_repository_sqlite.h"
#include "features/link_check/application/link_check_service.h"

#include <QHash>
#include <cstdio>
#include <unistd.h>

using nlohmann::ordered_json;

// Turns the optional --category into an id, gathers the links below it or in the whole library,
// and hands them to LinkCheckService. The finished report is printed as one JSON object, or as a
// line per problem followed by a summary. Categories, links and the check are separate awaited
// steps, so the library can change between them. Nothing reaches stdout until the whole check is
// over; only the running count on stderr appears earlier.
QCoro::Task<> runCheckLinks(CommandContext &ctx)
{
    std::optional<QString> categoryId;
    if (ctx.args.category) {
        const QStringList segments = CategoryPaths::split(*ctx.args.category);
        auto findJob = [segments](SqliteConnection &c) { return CategoryPaths(LibraryReads::activeCategories(c)).find(segments); };
        categoryId = co_await ctx.db.read(std::move(findJob));
        // An empty id means no restriction further down, so a mistyped category has to stop here;
        // otherwise every link in the library would be checked.
        if (!categoryId)
            throw CliError::user(QStringLiteral("No category \"%1\" in the library.").arg(*ctx.args.category));
    }
    auto pathsJob = [](SqliteConnection &c) { return LibraryReads::activeCategories(c); };
    const QList<Category> liveCategories = co_await ctx.db.read(std::move(pathsJob));
    const CategoryPaths paths(liveCategories);

    CategoryRepositorySqlite categoryStore(ctx.db);
    LinkRepositorySqlite linkStore(ctx.db);
    auto gather = LinkCheckService::linksToCheck(linkStore, categoryStore, categoryId);
    const std::optional<QList<LinkToCheck>> links = co_await gather;
    // The category found above can be gone by the time this separate read runs, so a missing value
    // gets the same message as a failed lookup. An empty list is still a value and goes on to the
    // check.
    if (!links)
        throw CliError::user(QStringLiteral("No category \"%1\" in the library.").arg(ctx.args.category.value_or(QString())));
    // Report entries are traced back to their category by link id. Only the JSON branch uses this
    // map, for the category path of each problem.
    QHash<QString, QString> categoryOf;
    for (const LinkToCheck &l : *links)
        categoryOf.insert(l.linkId, l.categoryId);

    LinkCheckLimits limits;
    limits.timeout = LinkCheckService::timeoutFromEnvironment();
    LinkCheckService service(limits);
    LinkCheckService::Progress progress;
    // A running count only where someone watches it; never in a pipe or a log.
    if (isatty(fileno(stderr))) {
        // The carriage return makes each count overwrite the one before; the line is ended only
        // when checked reaches total. Off a terminal, progress stays an empty function.
        progress = [](int checked, int total) {
            std::fprintf(stderr, "\rChecked %d of %d links", checked, total);
            if (checked == total)
                std::fprintf(stderr, "\n");
            std::fflush(stderr);
        };
    }
    auto checkTask = service.check(*links, std::move(progress));
    const LinkCheckReport report = co_await checkTask;
    // Tested before any counting or printing, so an offline run ends in an error and gives no
    // report.
    if (report.offline)
        throw CliError::user(QStringLiteral("You seem to be offline: not one host name of the links could be looked "
                                            "up. Connect to the internet and run \"check-links\" again."));

    // Indexed by the numeric value of LinkCheckGroup, so each group found in problems must lie
    // between 0 and 3. A group added beyond that needs a larger array, or the increment below
    // writes past its end.
    int counts[4] = {0, 0, 0, 0};
    for (const CheckedLink &l : report.problems)
        ++counts[int(l.outcome.group)];
    if (ctx.args.json) {
        ordered_json j = ordered_json::object();
        j["checked"] = report.checked;
        j["fine"] = report.fine;
        j["broken"] = counts[int(LinkCheckGroup::broken)];
        j["moved"] = counts[int(LinkCheckGroup::moved)];
        j["unreachable"] = counts[int(LinkCheckGroup::unreachable)];
        j["skipped"] = report.skipped;
        ordered_json problems = ordered_json::array();
        for (const CheckedLink &l : report.problems) {
            ordered_json p = ordered_json::object();
            p["group"] = LinkCheckNames::groupName(l.outcome.group).toStdString();
            // The key is present either way: a 404 is written as a number, while a link without an
            // HTTP status gets null.
            if (l.outcome.httpStatus > 0)
                p["status"] = l.outcome.httpStatus;
            else
                p["status"] = nullptr;
            p["reason"] = LinkCheckNames::reasonName(l.outcome.reason).toStdString();
            p["id"] = l.linkId.toStdString();
            p["title"] = l.title.toStdString();
            p["url"] = l.url.toStdString();
            if (l.outcome.group == LinkCheckGroup::moved)
                p["newUrl"] = l.outcome.newUrl.toStdString();
            p["category"] = paths.pathOf(categoryOf.value(l.linkId)).toStdString();
            problems.push_back(std::move(p));
        }
        j["problems"] = std::move(problems);
        CliOutput::json(j);
        co_return;
    }
    // One line a link: group, status ("-" without one), address, then the
    // new address of a moved link or why nothing came back, then the title.
    QString text;
    for (const CheckedLink &l : report.problems) {
        const QString status = l.outcome.httpStatus > 0 ? QString::number(l.outcome.httpStatus) : QStringLiteral("-");
        QString detail;
        // Stays empty when the reason is httpStatus, since the status column already tells it: a
        // link answered with 404 has 404, its address, an empty field and then its title. The tabs
        // remain, so the columns keep their positions.
        if (l.outcome.group == LinkCheckGroup::moved)
            detail = QStringLiteral("-> ") + l.outcome.newUrl;
        else if (l.outcome.reason != LinkCheckReason::httpStatus)
            detail = LinkCheckNames::reasonName(l.outcome.reason);
        // All five values go through one arg() call, which replaces the markers in a single pass.
        // With chained calls, an escape such as "%2F" in an address could be read as marker 2.
        text += QStringLiteral("%1\t%2\t%3\t%4\t%5\n").arg(LinkCheckNames::groupName(l.outcome.group), status, l.url,
                                                         detail, l.title);
    }
    text += QStringLiteral("Checked %1 links: %2 fine, %3 broken, %4 moved, %5 unreachable.")
                .arg(report.checked)
                .arg(report.fine)
                .arg(counts[int(LinkCheckGroup::broken)])
                .arg(counts[int(LinkCheckGroup::moved)])
                .arg(counts[int(LinkCheckGroup::unreachable)]);
    // The JSON form carries skipped even when it is zero; the sentence mentions it only when there
    // is something to tell.
    if (report.skipped > 0)
        text += QStringLiteral(" %1 not web addresses, not checked.").arg(report.skipped);
    // The summary is added even when problems is empty, so text output is never blank.
    CliOutput::out(text + u'\n');
}
