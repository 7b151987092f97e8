#pragma once

#include "core/database/sqlite_connection.h"
#include "features/links/domain/link.h"

#include <QList>

#include <optional>

// Column list and row mapping of the links table, shared by every statement
// that reads or writes whole links (the store, and services that cascade
// inside one transaction).
namespace LinkRows {
inline constexpr const char *columns =
    "id, category_id, title, url, description, website_name, favicon_url, favicon_path, is_favorite, "
    "created_at, updated_at, last_opened_at, open_count, deleted_at";

Link read(const SqliteStatement &st);
QList<Link> readAll(SqliteStatement &st);
// The same rows, but a row equal in every column to one of `previous` (the
// same statement's last result) is that link, shared rather than read again:
// after a one-row write, a refresh of thousands of rows builds one new link.
QList<Link> readAll(SqliteStatement &st, const QList<Link> *previous);
// The link with this id (trashed or not), if any; the statement is reset at
// once, so no read stays open on the connection after the job.
std::optional<Link> find(SqliteConnection &db, const QString &id);
// Insert-or-update of the whole row keyed by id.
void upsert(SqliteConnection &db, const Link &link);
} // namespace LinkRows
