#pragma once

#include "core/utils/instant.h"
#include "features/bookmark_import/domain/bookmark_folder.h"
#include "features/bookmark_import/domain/import_plan.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// Plans an import of the bookmark tree under `destination` (none = the top
// level). Folders merge into a live category of the same trimmed,
// case-insensitive name at the same place; bookmarks whose normalised URL is
// already in their target category are skipped. Trashed records take no part.
ImportPlan planBookmarkImport(const std::optional<QString> &destination, const QList<Category> &categories,
                              const QList<Link> &links, const BookmarkFolder &root);

// As above with the planning time and the id source given.
ImportPlan planBookmarkImport(const std::optional<QString> &destination, const QList<Category> &categories,
                              const QList<Link> &links, const BookmarkFolder &root, Instant now,
                              const std::function<QString()> &newId);
