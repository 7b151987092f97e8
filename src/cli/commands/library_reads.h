#pragma once

#include "core/database/sqlite_connection.h"
#include "features/categories/domain/category.h"
#include "features/links/domain/link.h"

#include <QList>

// Reads the commands share, run inside a database job.
namespace LibraryReads {
QList<Category> activeCategories(SqliteConnection &c);
QList<Link> activeLinks(SqliteConnection &c);
// The first column of the first row, 0 without a row.
qint64 scalar(SqliteConnection &c, const char *sql);
} // namespace LibraryReads
