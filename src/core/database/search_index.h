#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class SqliteConnection;

// A trigram index over the links' title, address and description that finds
// the few rows a search can match without reading the whole table.
//
// It lives in its own SQLite file beside the library, attached to the
// connection, so the library file keeps its schema and the index can be
// deleted at any time: it is only ever a faster way to the rows the plain
// LIKE scan finds. Temporary triggers on this connection keep it in step
// inside the same transaction as every write to the links (SQLite commits
// the two files atomically). A stored row count, newest `updated_at` and
// highest row id tell when the library was changed without it; then the
// index is rebuilt on first use and the scan answers until it is.
class SearchIndex {
public:
    // Rows built so far and rows in all, reported between chunks of a build.
    using Progress = std::function<void(qint64 done, qint64 total)>;

    // The index file beside `libraryPath` (empty for an in-memory library).
    static QString pathFor(const QString &libraryPath);

    // Attaches the index file (creating it) and checks it against the library.
    // Returns null when no index can be used; the library then searches by
    // scanning, which gives the same rows. Never throws.
    static std::unique_ptr<SearchIndex> attach(SqliteConnection &c, const QString &libraryPath);

    ~SearchIndex();

    // Whether searches can use the index now. Notices a rebuild asked for by
    // another connection (which cleared the stored "built" mark).
    bool isReady(SqliteConnection &c);

    // Builds the index when it is missing or out of step, in one transaction
    // of its own, reporting progress. Returns whether the index is ready.
    // Does nothing (and returns false) inside another transaction.
    bool prepare(SqliteConnection &c);

    void setProgress(Progress progress) { m_progress = std::move(progress); }

    // After a write that failed: if the index may be the cause, stops using it
    // on this connection so the write can be run again on the library alone.
    // Returns whether it did anything.
    bool dropAfterFailure(SqliteConnection &c, int sqliteCode);

    // The FTS5 expression that every row matching LIKE '%query%' in some
    // column also matches: the trigrams of each literal run of three or more
    // characters between the wildcards, each quoted, all required. None when
    // the query has no such run (the scan must answer it).
    static std::optional<QString> narrowingExpression(const QString &trimmedQuery);

    // Candidate row ids for `expression`, counted up to `limit`: the number
    // found, or `limit` when there are at least that many.
    qint64 countCandidates(SqliteConnection &c, const QString &expression, qint64 limit);

    // Links (live and trashed) the index held at the last isReady().
    qint64 rowCount() const { return m_rows; }

    // Schema name the index is attached under, for queries that join it.
    static constexpr const char *schemaName = "quillbox_search";
    // Bumped when the index's tables change shape; an older file is rebuilt.
    static constexpr int formatVersion = 2;

private:
    enum class State { Stale, Ready };
    struct Fingerprint {
        qint64 count = 0;
        QString maxUpdated;
        qint64 maxRowid = 0;
        bool operator==(const Fingerprint &) const = default;
    };

    SearchIndex(QString path) : m_path(std::move(path)) {}
    // SQLITE_OK, or the (extended) code ATTACH failed with.
    static int attachFile(SqliteConnection &c, const QString &path);
    static void detach(SqliteConnection &c) noexcept;
    static void removeFiles(const QString &path);
    void ensureTables(SqliteConnection &c);
    bool storedMatches(SqliteConnection &c);
    static Fingerprint libraryFingerprint(SqliteConnection &c);
    void build(SqliteConnection &c);
    void installTriggers(SqliteConnection &c, bool maintain);
    static void dropTriggers(SqliteConnection &c) noexcept;
    // Reattaches a fresh, empty index after the file was found damaged.
    bool reset(SqliteConnection &c);

    QString m_path;
    State m_state = State::Stale;
    bool m_attached = false;
    // The file failed a read or a write: it is deleted and started again
    // before the next build.
    bool m_damaged = false;
    qint64 m_rows = 0;
    Progress m_progress;
};
