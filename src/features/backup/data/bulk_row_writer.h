#pragma once

#include "core/database/sqlite_connection.h"
#include "features/categories/domain/category.h"
#include "features/links/domain/link.h"

#include <QByteArray>
#include <QStringEncoder>
#include <array>
#include <optional>

struct sqlite3_stmt;

// Writes whole category and link rows by the ten thousand, for the writers
// that fill the library in one transaction (restore, bookmark import). One
// statement per table, prepared once; texts are encoded into buffers that are
// reused from row to row, so a row costs no allocation of its own.
class BulkRowWriter {
public:
    enum class Conflict {
        Fail,    // an id already in the table fails the statement
        Replace, // a later row with the same id replaces the earlier one
    };

    BulkRowWriter(SqliteConnection &connection, Conflict conflict);
    ~BulkRowWriter();
    BulkRowWriter(const BulkRowWriter &) = delete;
    BulkRowWriter &operator=(const BulkRowWriter &) = delete;

    void write(const Category &category);
    void write(const Link &link);

private:
    sqlite3_stmt *prepare(const char *sql);
    void bindText(sqlite3_stmt *st, int index, const QString &text);
    void bindText(sqlite3_stmt *st, int index, const std::optional<QString> &text);
    void bindInstant(sqlite3_stmt *st, int index, const Instant &instant);
    void bindInstant(sqlite3_stmt *st, int index, const std::optional<Instant> &instant);
    void run(sqlite3_stmt *st);
    void setCacheSize(int value);

    SqliteConnection &m_connection;
    Conflict m_conflict;
    sqlite3_stmt *m_category = nullptr;
    sqlite3_stmt *m_link = nullptr;
    QStringEncoder m_encoder{QStringEncoder::Utf8, QStringConverter::Flag::Stateless};
    std::array<QByteArray, 16> m_buffers;
    // Rows written together usually share their instants (an import stamps
    // every record with one time; a restore repeats a column's value from row
    // to row), so each instant column keeps the last text it bound and only
    // formats a new one when its value changed. The text lives in the
    // column's own slot: nothing bound in the row being written can be
    // replaced or freed before the row has run.
    struct CachedInstant {
        std::int64_t micros = 0;
        QByteArray text;
    };
    std::array<CachedInstant, 16> m_instants;
    // The connection's own page cache setting, put back when done.
    std::optional<int> m_savedCacheSize;
};
