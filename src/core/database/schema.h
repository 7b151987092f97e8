#pragma once

class SqliteConnection;

namespace Schema {
inline constexpr int schemaVersion = 3;

// Creates a new library or upgrades an older one to schemaVersion. Runs in
// one transaction, so a failed step leaves the file as it was.
void ensureCurrent(SqliteConnection &db);
} // namespace Schema
