/*
 * Holds the library's table and index definitions and picks the statements to run from the version
 * number stored in the file. Version 0 gets the full set of tables and indexes, while an older
 * version gets only what it lacks. A matching version returns without writing, and a newer one is
 * refused by an exception.
 */
#include "core/database/schema.h"

#include "core/database/sqlite_connection.h"

#include <sqlite3.h>
#include <string>

namespace {

constexpr const char *createCategories =
    "CREATE TABLE IF NOT EXISTS \"categories\" ("
    "\"id\" TEXT NOT NULL, "
    "\"parent_id\" TEXT NULL, "
    "\"name\" TEXT NOT NULL, "
    "\"icon_key\" TEXT NULL, "
    "\"color_hex\" TEXT NULL, "
    "\"created_at\" TEXT NOT NULL, "
    "\"updated_at\" TEXT NOT NULL, "
    "\"last_opened_at\" TEXT NULL, "
    "\"open_count\" INTEGER NOT NULL DEFAULT 0, "
    "\"pinned_at\" TEXT NULL, "
    "\"deleted_at\" TEXT NULL, "
    "PRIMARY KEY (\"id\"))";

// The text primary key leaves SQLite's implicit rowid in place. The search index keys its terms
// and sums on that rowid, so making this table WITHOUT ROWID would break it. No foreign key ties
// category_id to categories.
constexpr const char *createLinks =
    "CREATE TABLE IF NOT EXISTS \"links\" ("
    "\"id\" TEXT NOT NULL, "
    "\"category_id\" TEXT NOT NULL, "
    "\"title\" TEXT NOT NULL, "
    "\"url\" TEXT NOT NULL, "
    "\"description\" TEXT NULL, "
    "\"website_name\" TEXT NULL, "
    "\"favicon_url\" TEXT NULL, "
    "\"favicon_path\" TEXT NULL, "
    "\"is_favorite\" INTEGER NOT NULL DEFAULT 0 CHECK (\"is_favorite\" IN (0, 1)), "
    "\"created_at\" TEXT NOT NULL, "
    "\"updated_at\" TEXT NOT NULL, "
    "\"last_opened_at\" TEXT NULL, "
    "\"open_count\" INTEGER NOT NULL DEFAULT 0, "
    "\"deleted_at\" TEXT NULL, "
    "PRIMARY KEY (\"id\"))";

constexpr const char *createSettings =
    "CREATE TABLE IF NOT EXISTS \"settings_entries\" ("
    "\"key\" TEXT NOT NULL, "
    "\"value\" TEXT NOT NULL, "
    "PRIMARY KEY (\"key\"))";

constexpr const char *createViewPreferences =
    "CREATE TABLE IF NOT EXISTS \"view_preferences\" ("
    "\"view_key\" TEXT NOT NULL, "
    "\"pref_key\" TEXT NOT NULL, "
    "\"value\" TEXT NOT NULL, "
    "PRIMARY KEY (\"view_key\", \"pref_key\"))";

// The upgrade path picks an entry by position, so reordering this list would make it create the
// wrong index.
constexpr const char *indexes[] = {
    "CREATE INDEX idx_categories_parent ON categories (parent_id)",
    "CREATE INDEX idx_categories_deleted ON categories (deleted_at)",
    "CREATE INDEX idx_categories_pinned ON categories (pinned_at)",
    "CREATE INDEX idx_links_category ON links (category_id)",
    "CREATE INDEX idx_links_favorite ON links (is_favorite)",
    "CREATE INDEX idx_links_deleted ON links (deleted_at)",
};

} // namespace

void Schema::ensureCurrent(SqliteConnection &db)
{
    // Reading the version is also what first touches the file: a file that is
    // not a database fails here, before anything is written.
    const int version = db.userVersion();
    if (version == schemaVersion)
        return;
    // A newer program changed the file in ways this one cannot know: writing
    // to it, or stamping the older version back, could damage it.
    if (version > schemaVersion)
        throw NewerLibraryError(SQLITE_CANTOPEN,
                            "This library was saved by a newer version of Quillbox (library format "
                                + std::to_string(version) + "; this version reads up to "
                                + std::to_string(schemaVersion) + "). Update Quillbox to open it",
                                version);
    db.transaction([&] {
        // SQLite reports user_version 0 for a file that was never stamped, such as a new empty
        // one.
        if (version == 0) {
            db.exec(createCategories);
            db.exec(createLinks);
            db.exec(createSettings);
            db.exec(createViewPreferences);
            for (const char *sql : indexes)
                db.exec(sql);
        } else if (version < schemaVersion) {
            // From version 1 the file gains this table and then the category columns below; from
            // version 2 it gains only the columns.
            if (version < 2)
                db.exec(createViewPreferences);
            // ALTER TABLE appends columns at the end, while createCategories places these before
            // deleted_at, so column positions can differ between upgraded and new libraries.
            db.exec("ALTER TABLE \"categories\" ADD COLUMN \"last_opened_at\" TEXT NULL");
            // SQLite accepts an added NOT NULL column only with a non-null default, which existing
            // rows then read as 0.
            db.exec("ALTER TABLE \"categories\" ADD COLUMN \"open_count\" INTEGER NOT NULL DEFAULT 0");
            db.exec("ALTER TABLE \"categories\" ADD COLUMN \"pinned_at\" TEXT NULL");
            db.exec(indexes[2]);
        }
        // The stamp is part of the same transaction, so a rollback also restores the old version
        // and the next call starts from it again.
        db.setUserVersion(schemaVersion);
    });
}
