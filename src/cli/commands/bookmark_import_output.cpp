#include "cli/commands/bookmark_import_output.h"

#include "cli/cli_error.h"
#include "cli/cli_output.h"
#include "cli/category_paths.h"
#include "cli/commands/library_reads.h"
#include "features/bookmark_import/domain/bookmark_import_messages.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <unistd.h>

using nlohmann::ordered_json;

namespace BookmarkImportOutput {

namespace {

// Far larger than any browser's export, icons included.
constexpr qint64 kMaxBookmarkFileBytes = qint64(1) << 30;
// Imports with at least this many records show their progress on stderr.
constexpr qsizetype kLongImport = 10000;

} // namespace

// Never mapped: a file cut short while mapped would kill the process on its
// next read of a page past the new end.
QByteArray readBookmarkFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CliError::user(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    const auto tooLarge = [&path] {
        return CliError::user(QStringLiteral("Cannot read %1: the file is larger than %2 MiB.")
                                  .arg(path)
                                  .arg(kMaxBookmarkFileBytes >> 20));
    };
    if (file.size() > kMaxBookmarkFileBytes)
        throw tooLarge();
    QByteArray bytes;
    bytes.reserve(qsizetype(file.size()));
    // In pieces, so a file that grows while it is read still stops at the cap.
    constexpr qint64 kPiece = qint64(4) << 20;
    for (;;) {
        const qsizetype had = bytes.size();
        bytes.resize(had + qsizetype(kPiece));
        const qint64 got = file.read(bytes.data() + had, kPiece);
        if (got < 0)
            throw CliError::user(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
        bytes.resize(had + qsizetype(got));
        if (bytes.size() > kMaxBookmarkFileBytes)
            throw tooLarge();
        if (got == 0)
            return bytes;
    }
}

ordered_json planJson(const ImportPlan &plan, bool applied)
{
    ordered_json j = ordered_json::object();
    j["newCategories"] = plan.newCategories.size();
    j["newLinks"] = plan.newLinks.size();
    j["mergedCategories"] = plan.mergedCategories;
    j["duplicates"] = plan.duplicates;
    j["unplaceable"] = plan.unplaceable;
    j["notWebAddresses"] = plan.notWebAddresses;
    j["applied"] = applied;
    return j;
}

BookmarkImportService::Progress progressFor(qsizetype total)
{
    if (total < kLongImport)
        return {};
    const bool terminal = isatty(fileno(stderr));
    auto lastQuarter = std::make_shared<int>(0);
    return [terminal, lastQuarter](qsizetype written, qsizetype all) {
        // Runs on the database worker; nothing else writes to stderr meanwhile.
        const int percent = static_cast<int>(written * 100 / std::max<qsizetype>(all, 1));
        if (terminal) {
            std::fprintf(stderr, "\rWriting %lld of %lld records (%d%%)%s", static_cast<long long>(written),
                         static_cast<long long>(all), percent, written == all ? "\n" : "");
        } else if (percent / 25 > *lastQuarter) {
            // Not a terminal: a line at each quarter instead of a rewritten one.
            *lastQuarter = percent / 25;
            std::fprintf(stderr, "Writing %lld of %lld records (%d%%)\n", static_cast<long long>(written),
                         static_cast<long long>(all), percent);
        }
        std::fflush(stderr);
    };
}

QCoro::Task<> showAndApply(CommandContext &ctx, BookmarkImportService &service, ImportPlan plan)
{
    if (plan.isEmpty()) {
        if (ctx.args.json)
            CliOutput::json(planJson(plan, false));
        else
            CliOutput::out(BookmarkImportMessages::emptyPlanMessage(plan) + u'\n');
        co_return;
    }
    if (!ctx.args.json)
        CliOutput::out(BookmarkImportMessages::confirmationParagraphs(plan).join(u'\n') + u'\n');
    if (ctx.args.dryRun) {
        if (ctx.args.json)
            CliOutput::json(planJson(plan, false));
        co_return;
    }

    const qsizetype total = plan.newCategories.size() + plan.newLinks.size();
    BookmarkImportService::Progress progress = progressFor(total);
    const ImportPlan summary{{}, {}, plan.duplicates, plan.unplaceable, plan.mergedCategories, plan.notWebAddresses};
    const qsizetype newCategories = plan.newCategories.size();
    const qsizetype newLinks = plan.newLinks.size();
    auto applyTask = service.apply(std::move(plan), std::move(progress));
    co_await applyTask;

    if (ctx.args.json) {
        ordered_json j = planJson(summary, true);
        j["newCategories"] = newCategories;
        j["newLinks"] = newLinks;
        CliOutput::json(j);
    } else {
        // The message counts records; rebuild a plan of the same sizes for it.
        ImportPlan counted = summary;
        counted.newCategories.resize(newCategories);
        counted.newLinks.resize(newLinks);
        CliOutput::out(BookmarkImportMessages::successMessage(counted) + u'\n');
    }
}

QCoro::Task<std::optional<QString>> destination(CommandContext &ctx)
{
    if (!ctx.args.into)
        co_return std::nullopt;
    const QStringList segments = CategoryPaths::split(*ctx.args.into);
    auto findJob = [segments](SqliteConnection &c) { return CategoryPaths(LibraryReads::activeCategories(c)).find(segments); };
    std::optional<QString> found = co_await ctx.db.read(std::move(findJob));
    if (!found)
        throw CliError::user(QStringLiteral("No category \"%1\" in the library.").arg(*ctx.args.into));
    co_return found;
}

} // namespace BookmarkImportOutput
