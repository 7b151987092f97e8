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
// the two files atomically).
//
// Beside the terms the index keeps, per range of 65,536 row ids, the number
// of links and the sum of a 64-bit hash of each link's row id and indexed
// text. The triggers move both by exactly what a write changes, so they
// agree with the library after any number of writes through this code, and
// no longer agree after a write by any other program: a changed title,
// address or description, a deleted or added row, whatever its updated_at.
// A connection starts unchecked and uses the index only after check() has
// compared every range with the library; while it runs the scan answers.
// Once checked, a commit by another connection (PRAGMA data_version) sends
// it back to unchecked: while the window has the library open the other
// writers (quillbox-cli's writing commands) are locked out, so such a commit
// is another program's.
class SearchIndex {
public:
    // Rows built so far and rows in all, reported between chunks of a build.
    using Progress = std::function<void(qint64 done, qint64 total)>;

    // The index file beside `libraryPath` (empty for an in-memory library).
    static QString pathFor(const QString &libraryPath);

    // Attaches the index file (creating it) and installs the triggers that
    // keep it in step. Reads nothing of the library. Returns null when no
    // index can be used; the library then searches by scanning, which gives
    // the same rows. Never throws.
    static std::unique_ptr<SearchIndex> attach(SqliteConnection &c, const QString &libraryPath);

    ~SearchIndex();

    // Whether searches can use the index now. Notices a rebuild asked for by
    // another connection (which cleared the stored "built" mark) and a
    // commit to the library by another connection.
    bool isReady(SqliteConnection &c);

    // Compares the next range of the library with the index, in one read of
    // both (the library locked first). Returns true when the check is over:
    // the index is then ready, or out of step and left for prepare() to
    // build. A check started over when another connection committed.
    bool checkStep(SqliteConnection &c);

    // Makes the index ready: checks it against the library when that was not
    // done (all at once), and builds it when it is missing or out of step, in
    // one transaction of its own, reporting progress. Returns whether the
    // index is ready. While a check by checkStep() is under way it returns
    // false at once (the scan answers until that check is over). Does
    // nothing (and returns false) inside another transaction.
    bool prepare(SqliteConnection &c);

    void setProgress(Progress progress) { m_progress = std::move(progress); }

    // After a write that failed: if the index may be the cause, stops using it
    // on this connection so the write can be run again on the library alone.
    // Returns whether it did anything.
    bool dropAfterFailure(SqliteConnection &c, int sqliteCode);

    // The FTS5 expression that every row matching LIKE '%query%' in some
    // column also matches, given the folded query (foldLetters(); the index
    // holds folded text), whether the search then compares plainly or
    // folded: the trigrams of each literal run of three or more
    // characters between the wildcards, each quoted, all required. None when
    // the query has no such run (the scan must answer it).
    static std::optional<QString> narrowingExpression(const QString &trimmedQuery);

    // Candidate row ids for `expression`, counted up to `limit`: the number
    // found, or `limit` when there are at least that many.
    qint64 countCandidates(SqliteConnection &c, const QString &expression, qint64 limit);

    // Whether the stored index, before anyone checked it against the
    // library, has so many candidates for `expression` that the scan would
    // answer anyway: then the check, which reads the whole library, is not
    // worth making for this search. Only ever a reason to scan, which gives
    // the right rows whatever the index holds. False when it cannot tell.
    bool scanWouldAnswerUnchecked(SqliteConnection &c, const QString &expression,
                                  const std::function<qint64(qint64 rows)> &limitFor);

    // Links (live and trashed) the index held at the last isReady().
    qint64 rowCount() const { return m_rows; }

    // Schema name the index is attached under, for queries that join it.
    static constexpr const char *schemaName = "quillbox_search";
    // Bumped when the index's tables change shape; an older file is rebuilt.
    static constexpr int formatVersion = 4;
    // Row ids per range of the stored sums: log2 of it.
    static constexpr int rangeBits = 16;

    // The hash of one link's row id and indexed text that the stored sums
    // add up (a null description differs from an empty one).
    static quint64 rowHash(qint64 rowid, const char *title, int titleBytes, const char *url, int urlBytes,
                           const char *description, int descriptionBytes);

private:
    // Unchecked: kept in step by this connection but not yet compared with
    // the library. Checking: checkStep() is part way. Stale: known out of
    // step, to be built again.
    enum class State { Unchecked, Checking, Stale, Ready };
    enum class Step { More, Over, Busy };

    SearchIndex(QString path) : m_path(std::move(path)) {}
    // SQLITE_OK, or the (extended) code ATTACH failed with.
    static int attachFile(SqliteConnection &c, const QString &path);
    static void detach(SqliteConnection &c) noexcept;
    static void removeFiles(const QString &path);
    void ensureTables(SqliteConnection &c);
    static void registerFunctions(SqliteConnection &c);
    Step stepCheck(SqliteConnection &c);
    static qint64 dataVersion(SqliteConnection &c);
    // Whether the stored state says a complete index of this format.
    bool storedBuilt(SqliteConnection &c);
    // Takes the index out of use for every connection until it is built.
    void markStale(SqliteConnection &c);
    void build(SqliteConnection &c);
    void installTriggers(SqliteConnection &c, bool maintain);
    static void dropTriggers(SqliteConnection &c) noexcept;
    // Reattaches a fresh, empty index after the file was found damaged.
    bool reset(SqliteConnection &c);

    QString m_path;
    State m_state = State::Unchecked;
    // The next range checkStep() compares.
    qint64 m_checkRange = 0;
    // The library's data_version when the running check began, or when the
    // index was last found in step.
    qint64 m_dataVersion = 0;
    // checkStep() drives the running check; prepare() leaves it to it.
    bool m_backgroundCheck = false;
    bool m_attached = false;
    // The file failed a read or a write: it is deleted and started again
    // before the next build.
    bool m_damaged = false;
    qint64 m_rows = 0;
    Progress m_progress;
};
