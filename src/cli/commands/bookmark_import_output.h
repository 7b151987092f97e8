#pragma once

#include "cli/commands/commands.h"
#include "features/bookmark_import/application/bookmark_import_service.h"
#include "features/bookmark_import/domain/import_plan.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <nlohmann/json.hpp>

// What the bookmark imports share: reading the file, the plan as JSON and
// the progress of a long write on stderr.
namespace BookmarkImportOutput {

// The whole file, copied into memory, at most 1 GiB (CliError otherwise).
QByteArray readBookmarkFile(const QString &path);

nlohmann::ordered_json planJson(const ImportPlan &plan, bool applied);

// Progress for a plan of `total` records: empty below the size where it is
// worth showing.
BookmarkImportService::Progress progressFor(qsizetype total);

// The category --into names (CliError when there is none), or no value for
// the top level.
QCoro::Task<std::optional<QString>> destination(CommandContext &ctx);

// Prints the plan's summary (or, when it adds nothing, why), then applies it
// unless --dry-run, with progress on stderr, and prints the outcome.
QCoro::Task<> showAndApply(CommandContext &ctx, BookmarkImportService &service, ImportPlan plan);

} // namespace BookmarkImportOutput
