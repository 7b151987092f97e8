/*
 * Writes categories and links in bulk through one prepared statement per table, reused for each
 * row. A write binds all columns from buffers the writer owns, without SQLite copying them, and
 * then steps and resets the statement. Buffers and cached time texts are kept per parameter index
 * and shared by both tables, so a row must be bound and run before the next one is started. The
 * connection's page cache is enlarged for the writer's lifetime and put back at its end.
 */
#include "features/backup/data/bulk_row_writer.h"

#include <sqlite3.h>

#include <algorithm>
#include <string>

namespace {

// The numbered parameters must match the indexes bound in write(const Category &). Replace removes
// the row that conflicts and inserts the new one; the plain form lets the conflict surface as an
// error in run().
const char *categorySql(BulkRowWriter::Conflict conflict)
{
    return conflict == BulkRowWriter::Conflict::Replace
        ? "INSERT OR REPLACE INTO categories (id, parent_id, name, icon_key, color_hex, created_at, updated_at, "
          "deleted_at, last_opened_at, open_count, pinned_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)"
        : "INSERT INTO categories (id, parent_id, name, icon_key, color_hex, created_at, updated_at, deleted_at, "
          "last_opened_at, open_count, pinned_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)";
}

// The order differs from the category table: here deleted_at comes last, as ?14, after open_count
// as ?13.
const char *linkSql(BulkRowWriter::Conflict conflict)
{
    return conflict == BulkRowWriter::Conflict::Replace
        ? "INSERT OR REPLACE INTO links (id, category_id, title, url, description, website_name, favicon_url, "
          "favicon_path, is_favorite, created_at, updated_at, last_opened_at, open_count, deleted_at) "
          "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)"
        : "INSERT INTO links (id, category_id, title, url, description, website_name, favicon_url, favicon_path, "
          "is_favorite, created_at, updated_at, last_opened_at, open_count, deleted_at) "
          "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)";
}

} // namespace

// While rows are written by the ten thousand, the page cache may grow to this
// many KiB: with the default 2 MiB, SQLite starts writing dirty pages out in
// the middle of the transaction and reads them back for the next index
// insert. The cache only takes what the rows need.
constexpr int kBulkCacheKiB = 128 * 1024;

BulkRowWriter::BulkRowWriter(SqliteConnection &connection, Conflict conflict)
    : m_connection(connection)
    , m_conflict(conflict)
{
    auto &st = m_connection.prepare("PRAGMA cache_size");
    // Without an answer the saved size stays unset, and both the enlargement and the later restore
    // are skipped.
    if (st.step())
        m_savedCacheSize = int(st.int64(0));
    st.reset();
    // SQLite reads a negative cache_size as KiB and a positive one as pages, so -131072 asks for
    // 128 MiB whatever the page size. The saved value goes back with its own sign and keeps its
    // unit.
    if (m_savedCacheSize)
        setCacheSize(-kBulkCacheKiB);
}

BulkRowWriter::~BulkRowWriter()
{
    // Finalizing a null statement does nothing, so a writer that saw rows of one table, or none,
    // needs no special case. The connection must still be open here.
    sqlite3_finalize(m_category);
    sqlite3_finalize(m_link);
    if (m_savedCacheSize)
        setCacheSize(*m_savedCacheSize);
}

void BulkRowWriter::setCacheSize(int value)
{
    // A setting of the connection only: it cannot fail in a way that
    // matters to the rows, so its result is not checked.
    const std::string sql = "PRAGMA cache_size = " + std::to_string(value);
    sqlite3_exec(m_connection.handle(), sql.c_str(), nullptr, nullptr, nullptr);
}

sqlite3_stmt *BulkRowWriter::prepare(const char *sql)
{
    sqlite3_stmt *st = nullptr;
    const int rc = sqlite3_prepare_v3(m_connection.handle(), sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
    if (rc != SQLITE_OK)
        SqliteConnection::raise(m_connection.handle(), rc, sql);
    return st;
}

void BulkRowWriter::bindText(sqlite3_stmt *st, int index, const QString &text)
{
    // The statement reads the buffer only until it has run, and each column
    // has a buffer of its own.
    QByteArray &buffer = m_buffers[static_cast<std::size_t>(index)];
    // An upper bound for the encoded size, not the exact length; the pointer returned by the
    // encoder gives that. Buffers at least double when they grow: from 100 bytes, a need of 130
    // gives 200, so rising text lengths cause few reallocations.
    const qsizetype needed = m_encoder.requiredSpace(text.size());
    if (buffer.size() < needed)
        buffer.resize(std::max(needed, 2 * buffer.size()));
    char *end = m_encoder.appendToBuffer(buffer.data(), text);
    sqlite3_bind_text(st, index, buffer.constData(), static_cast<int>(end - buffer.constData()), SQLITE_STATIC);
}

void BulkRowWriter::bindText(sqlite3_stmt *st, int index, const std::optional<QString> &text)
{
    if (text)
        bindText(st, index, *text);
    else
        sqlite3_bind_null(st, index);
}

void BulkRowWriter::bindInstant(sqlite3_stmt *st, int index, const Instant &instant)
{
    CachedInstant &slot = m_instants[static_cast<std::size_t>(index)];
    // Consecutive rows often carry the same time in a column, and the text is then formatted once.
    // The empty check marks a slot not yet filled, whose micros value alone could match by chance.
    if (slot.text.isEmpty() || slot.micros != instant.micros()) {
        slot.micros = instant.micros();
        slot.text = instant.toIsoString().toLatin1(); // the form is ASCII
    }
    sqlite3_bind_text(st, index, slot.text.constData(), static_cast<int>(slot.text.size()), SQLITE_STATIC);
}

void BulkRowWriter::bindInstant(sqlite3_stmt *st, int index, const std::optional<Instant> &instant)
{
    if (instant)
        bindInstant(st, index, *instant);
    else
        sqlite3_bind_null(st, index);
}

void BulkRowWriter::run(sqlite3_stmt *st)
{
    const int rc = sqlite3_step(st);
    // Reset comes before the check so the statement is ready for another row even after a failure;
    // the step's own code is kept for the error. Resetting does not clear bindings, so each write
    // has to bind every parameter again, nulls included, or the previous row's value would be
    // used.
    sqlite3_reset(st);
    if (rc != SQLITE_DONE)
        SqliteConnection::raise(m_connection.handle(), rc, sqlite3_sql(st));
}

void BulkRowWriter::write(const Category &c)
{
    // Prepared with the first row of its kind, then kept until the destructor.
    if (!m_category)
        m_category = prepare(categorySql(m_conflict));
    sqlite3_stmt *st = m_category;
    bindText(st, 1, c.id);
    bindText(st, 2, c.parentId);
    bindText(st, 3, c.name);
    bindText(st, 4, c.iconKey);
    bindText(st, 5, c.colorHex);
    bindInstant(st, 6, c.createdAt);
    bindInstant(st, 7, c.updatedAt);
    bindInstant(st, 8, c.deletedAt);
    bindInstant(st, 9, c.lastOpenedAt);
    sqlite3_bind_int64(st, 10, c.openCount);
    bindInstant(st, 11, c.pinnedAt);
    run(st);
}

void BulkRowWriter::write(const Link &l)
{
    if (!m_link)
        m_link = prepare(linkSql(m_conflict));
    sqlite3_stmt *st = m_link;
    bindText(st, 1, l.id);
    bindText(st, 2, l.categoryId);
    bindText(st, 3, l.title);
    bindText(st, 4, l.url);
    bindText(st, 5, l.description);
    bindText(st, 6, l.websiteName);
    bindText(st, 7, l.faviconUrl);
    bindText(st, 8, l.faviconPath);
    sqlite3_bind_int(st, 9, l.isFavorite ? 1 : 0);
    bindInstant(st, 10, l.createdAt);
    bindInstant(st, 11, l.updatedAt);
    bindInstant(st, 12, l.lastOpenedAt);
    sqlite3_bind_int64(st, 13, l.openCount);
    bindInstant(st, 14, l.deletedAt);
    run(st);
}
