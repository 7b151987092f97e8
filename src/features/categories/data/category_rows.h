#pragma once

#include "core/database/sqlite_connection.h"
#include "features/categories/domain/category.h"

#include <QList>

// Column list and row mapping of the categories table.
namespace CategoryRows {
inline constexpr const char *columns =
    "id, parent_id, name, icon_key, color_hex, created_at, updated_at, deleted_at, last_opened_at, open_count, "
    "pinned_at";

Category read(const SqliteStatement &st);
QList<Category> readAll(SqliteStatement &st);
void upsert(SqliteConnection &db, const Category &category);
} // namespace CategoryRows
