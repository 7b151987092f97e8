// The physical floor the import, export and restore benchmarks are measured
// against: the same work done with the bare libraries and no application
// code. Run by bench/import_vs_buku.sh under /usr/bin/time.
//
//   bench_import_floor import FILE.html DB   gumbo parse + walk, raw insert in one transaction
//   bench_import_floor export DB OUT.json    raw read of the four tables + nlohmann tree and dump
//   bench_import_floor restore FILE.json DB  nlohmann parse + raw delete/insert in one transaction
//
// Each prints its phases in milliseconds on stderr.
#include "core/database/schema.h"
#include "core/database/sqlite_connection.h"

#include <gumbo.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened yields an empty
// string, which the import treats as a page without links and the JSON parser rejects.
std::string readAll(const char *path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    // Calling str() on an rvalue stream lets C++20 move the buffer out, sparing a second copy of a
    // large file.
    return std::move(ss).str();
}

// Takes results of prepare, exec and step alike, so DONE and ROW count as success. Anything else
// ends the process with code 2; a transaction still open then is not committed, and SQLite rolls
// it back.
void check(sqlite3 *db, int rc)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        std::exit(2);
    }
}

// Opens the file twice: first to create it and bring its schema up to date through the
// application's code, then as a bare handle for the measured work. The caller must close the
// returned handle.
sqlite3 *openLibrary(const char *path)
{
    {
        // The same tables and indexes as the application's library (the
        // connection object closes its handle when it goes).
        sqlite3 *setup = nullptr;
        sqlite3_open_v2(path, &setup, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        SqliteConnection schema(setup);
        Schema::ensureCurrent(schema);
    }
    sqlite3 *db = nullptr;
    // No CREATE flag is needed, since the setup connection above has already made the file.
    check(db, sqlite3_open_v2(path, &db, SQLITE_OPEN_READWRITE, nullptr));
    return db;
}

// A row id of the application's shape (36 characters), without randomness.
std::string rowId(std::size_t n)
{
    // The number is written as 12 zero-padded hex digits, so 255 ends in 0000000000ff. The 36
    // characters and the terminator fit the 40 bytes.
    char buf[40];
    std::snprintf(buf, sizeof buf, "00000000-0000-4000-8000-%012zx", n);
    return buf;
}

// SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the string must stay alive
// and unchanged until the statement has been stepped. Never pass a temporary.
void bindText(sqlite3_stmt *st, int i, const std::string &s)
{
    sqlite3_bind_text(st, i, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
}

// An absent value becomes NULL, while a present but empty string stays empty text. The optional
// must outlive the step, as in bindText.
void bindOpt(sqlite3_stmt *st, int i, const std::optional<std::string> &s)
{
    if (s)
        bindText(st, i, *s);
    else
        sqlite3_bind_null(st, i);
}

// ---- import ----------------------------------------------------------------

struct FolderRow {
    std::string id;
    // Empty for a folder at the top level, which is stored as a NULL parent_id.
    std::optional<std::string> parent;
    std::string name;
};
struct LinkRow {
    std::string id;
    // Not optional: the walk drops links that lie outside every named folder.
    std::string categoryId;
    std::string title;
    std::string url;
};

// Turns the parsed bookmark page into rows in one recursive pass. list() walks a DL, folderFor()
// adds a folder before the walk goes into it, and so a parent precedes its children in the vector
// and can be inserted in that order. The rows own copies of their strings, which lets the parse
// tree be freed before the database work starts.
struct Walk {
    std::vector<FolderRow> folders;
    std::vector<LinkRow> links;
    // Shared by folders and links, so no id is used twice across the two tables.
    std::size_t next = 0;

    // Looks at direct children and no deeper, so a DT is not credited with a link or heading from
    // a nested list. The parent must be an element, because its element member is read unchecked.
    static const GumboNode *firstChild(const GumboNode *parent, GumboTag tag)
    {
        const GumboVector &c = parent->v.element.children;
        for (unsigned i = 0; i < c.length; ++i) {
            const auto *n = static_cast<const GumboNode *>(c.data[i]);
            if (n->type == GUMBO_NODE_ELEMENT && n->v.element.tag == tag)
                return n;
        }
        return nullptr;
    }

    // Appends the text below a node in document order, through nested tags: "Big <b>news</b>"
    // gives "Big news". Whitespace nodes are kept so words don't run together; comments add
    // nothing.
    static void text(const GumboNode *n, std::string &out)
    {
        if (n->type == GUMBO_NODE_TEXT || n->type == GUMBO_NODE_WHITESPACE)
            out += n->v.text.text;
        else if (n->type == GUMBO_NODE_ELEMENT) {
            const GumboVector &c = n->v.element.children;
            for (unsigned i = 0; i < c.length; ++i)
                text(static_cast<const GumboNode *>(c.data[i]), out);
        }
    }

    // A nameless list adds no folder: its contents go to the enclosing one. The id is returned by
    // value because nested folders can make the vector reallocate while the caller still uses it.
    std::optional<std::string> folderFor(const std::optional<std::string> &parent, std::string name)
    {
        if (name.empty())
            return parent;
        folders.push_back({rowId(next++), parent, std::move(name)});
        return folders.back().id;
    }

    // Handles both shapes a parsed folder can take: the DL inside the same DT as its H3, or the DL
    // as a later sibling of that DT. The second case needs the heading to be remembered between
    // loop steps. The category is empty at the top level.
    void list(const GumboNode *dl, const std::optional<std::string> &category)
    {
        // Name from a heading whose DT held no list, waiting for the next sibling DL.
        std::optional<std::string> pending;
        const GumboVector &c = dl->v.element.children;
        for (unsigned i = 0; i < c.length; ++i) {
            const auto *n = static_cast<const GumboNode *>(c.data[i]);
            if (n->type != GUMBO_NODE_ELEMENT)
                continue;
            if (n->v.element.tag == GUMBO_TAG_DL) {
                // Without a waiting heading the name is empty, so folderFor hands back the current
                // category and the nested entries join it.
                list(n, folderFor(category, pending.value_or("")));
                // The name is used up here; otherwise a second DL in a row would create another
                // folder of the same name.
                pending.reset();
                continue;
            }
            if (n->v.element.tag != GUMBO_TAG_DT)
                continue;
            // The heading is tested before the link, so a DT with an H3 counts as a folder and a
            // link directly in it is not read.
            if (const GumboNode *h3 = firstChild(n, GUMBO_TAG_H3)) {
                std::string name;
                text(h3, name);
                if (const GumboNode *inner = firstChild(n, GUMBO_TAG_DL))
                    list(inner, folderFor(category, std::move(name)));
                else
                    pending = std::move(name);
                continue;
            }
            const GumboNode *a = firstChild(n, GUMBO_TAG_A);
            // links.category_id has to be filled, so a link met before any named folder is
            // skipped.
            if (!a || !category)
                continue;
            const GumboAttribute *href = gumbo_get_attribute(&a->v.element.attributes, "href");
            // The prefix test is case-sensitive and keeps web addresses; a "javascript:" or
            // relative href is passed over, as is an anchor with no href.
            if (!href || (std::strncmp(href->value, "http://", 7) != 0 && std::strncmp(href->value, "https://", 8) != 0))
                continue;
            // The address is copied out of the tree here, and the title is filled in on the next
            // line.
            LinkRow row{rowId(next++), *category, {}, href->value};
            text(a, row.title);
            links.push_back(std::move(row));
        }
    }
};

// Depth-first search in document order. The document node and elements keep their children in
// different union members, so the type decides which one to read; other node types end the branch.
const GumboNode *firstDl(const GumboNode *n)
{
    if (n->type == GUMBO_NODE_ELEMENT && n->v.element.tag == GUMBO_TAG_DL)
        return n;
    const GumboVector *c = n->type == GUMBO_NODE_DOCUMENT ? &n->v.document.children
        : n->type == GUMBO_NODE_ELEMENT                  ? &n->v.element.children
                                                         : nullptr;
    if (!c)
        return nullptr;
    for (unsigned i = 0; i < c->length; ++i) {
        if (const GumboNode *found = firstDl(static_cast<const GumboNode *>(c->data[i])))
            return found;
    }
    return nullptr;
}

// Times three phases: parsing includes reading the file, walking includes freeing the tree, and
// inserting runs from opening the library to closing it.
int runImport(const char *file, const char *dbPath)
{
    // One constant time for all rows, so no clock reading or formatting is part of the floor.
    const char *now = "2025-01-01T00:00:00.000Z";
    auto t0 = Clock::now();
    std::string html = readAll(file);
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0; // gumbo at its fastest: no error list
    // Gumbo's nodes can point into the source text, so html must stay unchanged until the output
    // is destroyed.
    GumboOutput *out = gumbo_parse_with_options(&options, html.data(), html.size());
    const double parseMs = msSince(t0);
    auto t1 = Clock::now();
    Walk walk;
    // A page without a DL leaves both vectors empty, and the transaction then commits no rows.
    if (const GumboNode *dl = firstDl(out->document))
        walk.list(dl, std::nullopt);
    // The default options suit the cleanup because the copy used for parsing changed just
    // max_errors, leaving the allocator functions the same.
    gumbo_destroy_output(&kGumboDefaultOptions, out);
    const double walkMs = msSince(t1);

    auto t2 = Clock::now();
    sqlite3 *db = openLibrary(dbPath);
    // Takes the write lock at once, and a single transaction spares a commit for each row.
    check(db, sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
    sqlite3_stmt *cat = nullptr;
    check(db, sqlite3_prepare_v2(db, "INSERT INTO categories (id, parent_id, name, icon_key, color_hex, created_at, "
                                     "updated_at, deleted_at, last_opened_at, open_count, pinned_at) "
                                     "VALUES (?1, ?2, ?3, NULL, NULL, ?4, ?4, NULL, NULL, 0, NULL)",
                                 -1, &cat, nullptr));
    for (const FolderRow &f : walk.folders) {
        // A stepped statement must be reset before SQLite accepts new bindings. Reset leaves old
        // bindings in place, so the loop binds all parameters again for each row.
        sqlite3_reset(cat);
        bindText(cat, 1, f.id);
        bindOpt(cat, 2, f.parent);
        bindText(cat, 3, f.name);
        sqlite3_bind_text(cat, 4, now, -1, SQLITE_STATIC);
        check(db, sqlite3_step(cat));
    }
    sqlite3_stmt *link = nullptr;
    check(db, sqlite3_prepare_v2(db, "INSERT INTO links (id, category_id, title, url, description, website_name, "
                                     "favicon_url, favicon_path, is_favorite, created_at, updated_at, last_opened_at, "
                                     "open_count, deleted_at) VALUES (?1, ?2, ?3, ?4, NULL, NULL, NULL, NULL, 0, ?5, "
                                     "?5, NULL, 0, NULL)",
                                 -1, &link, nullptr));
    for (const LinkRow &l : walk.links) {
        sqlite3_reset(link);
        bindText(link, 1, l.id);
        bindText(link, 2, l.categoryId);
        bindText(link, 3, l.title);
        bindText(link, 4, l.url);
        sqlite3_bind_text(link, 5, now, -1, SQLITE_STATIC);
        check(db, sqlite3_step(link));
    }
    // Both statements must be finalized before sqlite3_close, which otherwise refuses with
    // SQLITE_BUSY and leaves the handle open.
    sqlite3_finalize(cat);
    sqlite3_finalize(link);
    check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));
    sqlite3_close(db);
    std::fprintf(stderr, "floor import: parse %.0f ms, walk %.0f ms, insert %.0f ms; %zu categories, %zu links\n",
                 parseMs, walkMs, msSince(t2), walk.folders.size(), walk.links.size());
    return 0;
}

// ---- export ----------------------------------------------------------------

using OJson = nlohmann::ordered_json;

// NULL becomes JSON null and integers stay numbers; other types are taken as text. The explicit
// byte count copies the whole value without searching for a terminator.
OJson column(sqlite3_stmt *st, int i)
{
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_NULL:
        return nullptr;
    case SQLITE_INTEGER:
        return sqlite3_column_int64(st, i);
    default:
        return std::string(reinterpret_cast<const char *>(sqlite3_column_text(st, i)),
                           static_cast<std::size_t>(sqlite3_column_bytes(st, i)));
    }
}

// Rows of one table as JSON objects under the backup's member names.
OJson readTable(sqlite3 *db, const char *sql, const std::vector<const char *> &names, double &readMs)
{
    // names[i] labels column i of the query, so the two lists must keep the same length and order.
    OJson array = OJson::array();
    sqlite3_stmt *st = nullptr;
    check(db, sqlite3_prepare_v2(db, sql, -1, &st, nullptr));
    auto t = Clock::now();
    // Rows are gathered first and turned into objects after the clock is read, which keeps the
    // building of objects out of the read time.
    std::vector<std::vector<OJson>> rows;
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::vector<OJson> row;
        row.reserve(names.size());
        for (int i = 0; i < static_cast<int>(names.size()); ++i)
            row.push_back(column(st, i));
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(st);
    // Added rather than assigned, because the caller passes one total through several tables.
    readMs += msSince(t);
    for (auto &row : rows) {
        // An ordered_json object keeps insertion order, so members come out in the order of names.
        OJson object = OJson::object();
        for (std::size_t i = 0; i < names.size(); ++i)
            object[names[i]] = std::move(row[i]);
        array.push_back(std::move(object));
    }
    return array;
}

// Reads the live categories and links into one JSON tree, then dumps and writes it. Trashed rows
// are left out by the queries.
int runExport(const char *dbPath, const char *outPath)
{
    auto t0 = Clock::now();
    sqlite3 *db = openLibrary(dbPath);
    double readMs = 0;
    OJson root = OJson::object();
    root["schemaVersion"] = 3;
    root["exportedAt"] = "2025-01-01T00:00:00.000Z";
    root["categories"] = readTable(db,
        "SELECT id, parent_id, name, icon_key, color_hex, created_at, updated_at, deleted_at, last_opened_at, "
        "open_count, pinned_at FROM categories WHERE deleted_at IS NULL",
        {"id", "parentId", "name", "iconKey", "colorHex", "createdAt", "updatedAt", "deletedAt", "lastOpenedAt",
         "openCount", "pinnedAt"}, readMs);
    root["links"] = readTable(db,
        "SELECT id, category_id, title, url, description, website_name, favicon_url, favicon_path, is_favorite = 1, "
        "created_at, updated_at, last_opened_at, open_count, deleted_at FROM links WHERE deleted_at IS NULL",
        {"id", "categoryId", "title", "url", "description", "websiteName", "faviconUrl", "faviconPath", "isFavorite",
         "createdAt", "updatedAt", "lastOpenedAt", "openCount", "deletedAt"}, readMs);
    root["settings"] = OJson::object();
    root["viewPreferences"] = OJson::array();
    sqlite3_close(db);
    // Everything since t0 that was not row reading, opening and closing the library included: 500
    // ms in total with 300 ms of reads reports 200 ms for the tree.
    const double buildMs = msSince(t0) - readMs;
    auto t1 = Clock::now();
    const std::string text = root.dump(2);
    // Taken before the file is opened, so writing to disk is in none of the printed figures.
    const double dumpMs = msSince(t1);
    std::FILE *f = std::fopen(outPath, "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    std::fprintf(stderr, "floor export: read %.0f ms, tree %.0f ms, dump %.0f ms; %zu bytes\n", readMs, buildMs,
                 dumpMs, text.size());
    return 0;
}

// ---- restore ---------------------------------------------------------------

std::optional<std::string> optText(const nlohmann::json &o, const char *key)
{
    const auto it = o.find(key);
    // A missing key, a JSON null and a value of another type all give an empty optional, which
    // bindOpt then stores as NULL.
    if (it == o.end() || !it->is_string())
        return std::nullopt;
    return it->get<std::string>();
}

// Replaces the library's contents with those of a backup. The text is parsed before the database
// is opened, so malformed JSON throws while the library is still untouched.
int runRestore(const char *file, const char *dbPath)
{
    auto t0 = Clock::now();
    const std::string text = readAll(file);
    const nlohmann::json root = nlohmann::json::parse(text);
    const double parseMs = msSince(t0);
    auto t1 = Clock::now();
    sqlite3 *db = openLibrary(dbPath);
    // The deletes share the transaction with the inserts, so old rows are gone for good only at
    // COMMIT. Links go before the categories they refer to.
    check(db, sqlite3_exec(db, "BEGIN IMMEDIATE; DELETE FROM links; DELETE FROM categories; "
                               "DELETE FROM settings_entries; DELETE FROM view_preferences;",
                           nullptr, nullptr, nullptr));
    sqlite3_stmt *cat = nullptr;
    // With OR REPLACE an id that occurs twice in the backup doesn't stop the run; the later row
    // wins.
    check(db, sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO categories (id, parent_id, name, icon_key, color_hex, "
                                     "created_at, updated_at, deleted_at, last_opened_at, open_count, pinned_at) "
                                     "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)",
                                 -1, &cat, nullptr));
    // at() throws if the member is absent, which happens before COMMIT and so leaves the deletes
    // uncommitted.
    for (const auto &c : root.at("categories")) {
        sqlite3_reset(cat);
        const char *keys[] = {"id", "parentId", "name", "iconKey", "colorHex", "createdAt", "updatedAt",
                              "deletedAt", "lastOpenedAt"};
        // Holds the nine strings until the step below, since the bindings merely point at them.
        std::optional<std::string> values[9];
        for (int i = 0; i < 9; ++i) {
            values[i] = optText(c, keys[i]);
            // SQLite numbers parameters from 1, so keys[0] goes to ?1. The order of keys must
            // follow the column list of the INSERT.
            bindOpt(cat, i + 1, values[i]);
        }
        // An absent count is stored as 0.
        sqlite3_bind_int64(cat, 10, c.value("openCount", 0));
        // Kept in a named variable because a temporary would be destroyed before the step reads
        // it.
        const auto pinned = optText(c, "pinnedAt");
        bindOpt(cat, 11, pinned);
        check(db, sqlite3_step(cat));
    }
    sqlite3_stmt *link = nullptr;
    check(db, sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO links (id, category_id, title, url, description, "
                                     "website_name, favicon_url, favicon_path, is_favorite, created_at, updated_at, "
                                     "last_opened_at, open_count, deleted_at) "
                                     "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)",
                                 -1, &link, nullptr));
    for (const auto &l : root.at("links")) {
        sqlite3_reset(link);
        const char *keys[] = {"id", "categoryId", "title", "url", "description", "websiteName", "faviconUrl",
                              "faviconPath"};
        std::optional<std::string> values[8];
        for (int i = 0; i < 8; ++i) {
            values[i] = optText(l, keys[i]);
            bindOpt(link, i + 1, values[i]);
        }
        sqlite3_bind_int(link, 9, l.value("isFavorite", false) ? 1 : 0);
        // These four live to the end of the loop body for the same reason; they are bound apart
        // from the array because the favorite flag and the count sit between them in the column
        // order.
        const auto created = optText(l, "createdAt");
        const auto updated = optText(l, "updatedAt");
        const auto opened = optText(l, "lastOpenedAt");
        const auto deleted = optText(l, "deletedAt");
        bindOpt(link, 10, created);
        bindOpt(link, 11, updated);
        bindOpt(link, 12, opened);
        sqlite3_bind_int64(link, 13, l.value("openCount", 0));
        bindOpt(link, 14, deleted);
        check(db, sqlite3_step(link));
    }
    sqlite3_finalize(cat);
    sqlite3_finalize(link);
    check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));
    sqlite3_close(db);
    // The write figure spans opening the library, the deletes, both insert loops, the commit and
    // the close.
    std::fprintf(stderr, "floor restore: parse %.0f ms, write %.0f ms\n", parseMs, msSince(t1));
    return 0;
}

} // namespace

// Each mode needs exactly two paths after its name; anything else prints the usage and returns 1,
// distinct from the 2 of an SQLite error.
int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "import") == 0)
        return runImport(argv[2], argv[3]);
    if (argc == 4 && std::strcmp(argv[1], "export") == 0)
        return runExport(argv[2], argv[3]);
    if (argc == 4 && std::strcmp(argv[1], "restore") == 0)
        return runRestore(argv[2], argv[3]);
    std::fprintf(stderr, "usage: bench_import_floor import FILE.html DB | export DB OUT.json | restore FILE.json DB\n");
    return 1;
}
