#pragma once

#include "core/database/search_index.h"
#include "core/utils/instant.h"

#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// An error reported by SQLite, raised unchanged to the caller of a statement.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const std::string &message) : std::runtime_error(message), m_code(code) {}
    int code() const { return m_code; }
private:
    int m_code;
};

// The library file itself is damaged, or is not a database at all. Once this
// has been seen nothing more is read from or written to the file.
class LibraryDamagedError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// The library was written by a newer Quillbox whose format this one cannot
// know; it is left untouched.
class NewerLibraryError : public DatabaseError {
public:
    NewerLibraryError(int code, const std::string &message, int fileVersion)
        : DatabaseError(code, message), m_fileVersion(fileVersion)
    {
    }
    int fileVersion() const { return m_fileVersion; }
private:
    int m_fileVersion;
};

// Whether an SQLite result code says the file's content is damaged.
bool isDamageCode(int code);

class SqliteConnection;

// One prepared statement. Bind parameters are 1-based, columns 0-based.
class SqliteStatement {
public:
    // `owner`, when given, learns of every error that says the file is damaged.
    SqliteStatement(sqlite3 *db, const char *sql, SqliteConnection *owner = nullptr);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    SqliteStatement &reset();
    // Ends the statement's read without touching its bindings.
    void finishRead();
    SqliteStatement &bind(int index, const QString &value);
    SqliteStatement &bind(int index, const std::optional<QString> &value);
    SqliteStatement &bind(int index, qint64 value);
    SqliteStatement &bind(int index, int value) { return bind(index, static_cast<qint64>(value)); }
    SqliteStatement &bind(int index, bool value) { return bind(index, static_cast<qint64>(value ? 1 : 0)); }
    SqliteStatement &bind(int index, const Instant &value);
    SqliteStatement &bind(int index, const std::optional<Instant> &value);
    SqliteStatement &bindNull(int index);

    // Advances to the next row; false when the statement is done.
    bool step();
    // Runs to completion, ignoring rows.
    void exec();

    bool isNull(int column) const;
    QString text(int column) const;
    std::optional<QString> optText(int column) const;
    // The column's UTF-8 bytes as stored, valid until the next step or reset;
    // compares the way SQLite's BINARY collation orders texts.
    std::string_view utf8(int column) const;
    qint64 int64(int column) const;
    Instant instant(int column) const;
    std::optional<Instant> optInstant(int column) const;
    // Whether the column holds exactly this text (NULL equals the null
    // string only), compared without building a QString from the row.
    bool textEquals(int column, const QString &value) const;
    bool optTextEquals(int column, const std::optional<QString> &value) const;

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
    SqliteConnection *m_owner = nullptr;
};

// The single connection. Lives on the database worker thread only.
class SqliteConnection {
public:
    // Registers the application's SQL functions (quillbox_fold) on `db`.
    explicit SqliteConnection(sqlite3 *db);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    // A prepared statement, cached by its SQL text and reset for reuse.
    SqliteStatement &prepare(const std::string &sql);
    // Resets every statement handed out since the last call, so no read stays
    // open on the file between jobs (an open read would block other writers).
    void releaseStatements();
    // Runs one or more statements without results.
    void exec(const char *sql);

    int userVersion();
    void setUserVersion(int version);

    // Runs SQLite's quick check over the library file (not the attached
    // search index); raises LibraryDamagedError unless it answers "ok".
    void quickCheck();
    // Whether a statement met a damaged page (or no database at all) since
    // the last call; the flag is cleared. The error may have been handled
    // and come from the search index's own file, so the caller confirms.
    bool takeDamageSeen() { return std::exchange(m_damageSeen, false); }
    void noteError(int code)
    {
        if (isDamageCode(code))
            m_damageSeen = true;
    }
    sqlite3 *handle() const { return m_db; }

    // The search index attached to this connection, if any.
    SearchIndex *searchIndex() const { return m_searchIndex.get(); }
    void setSearchIndex(std::unique_ptr<SearchIndex> index);

    // Runs fn inside BEGIN/COMMIT; rolls back and rethrows on any exception.
    // The write lock is taken at the start, so a write never has to upgrade
    // a read lock another process may be waiting on.
    template <class F>
    auto transaction(F &&fn) -> decltype(fn())
    {
        return inTransaction("BEGIN IMMEDIATE", std::forward<F>(fn));
    }

    // Runs fn inside one read transaction, so that several queries see the
    // library as it was at one moment even while another process writes.
    template <typename F>
    auto snapshot(F &&fn) -> decltype(fn())
    {
        return inTransaction("BEGIN DEFERRED", std::forward<F>(fn));
    }

    void rollbackQuietly() noexcept;

    [[noreturn]] static void raise(sqlite3 *db, int code, const char *context = nullptr);

private:
    template <class F>
    auto inTransaction(const char *begin, F &&fn) -> decltype(fn())
    {
        exec(begin);
        try {
            if constexpr (std::is_void_v<decltype(fn())>) {
                fn();
                releaseStatements();
                exec("COMMIT");
            } else {
                auto result = fn();
                releaseStatements();
                exec("COMMIT");
                return result;
            }
        } catch (...) {
            releaseStatements();
            rollbackQuietly();
            throw;
        }
    }

    sqlite3 *m_db;
    std::unique_ptr<SearchIndex> m_searchIndex;
    std::unordered_map<std::string, std::unique_ptr<SqliteStatement>> m_cache;
    std::vector<SqliteStatement *> m_inUse;
    bool m_damageSeen = false;
};
