#include "core/database/search_index.h"
#include "core/storage/private_files.h"

#include "core/database/sqlite_connection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <sqlite3.h>

#include <string>

Q_LOGGING_CATEGORY(lcSearchIndex, "quillbox.search.index")

namespace {

// Rows inserted per step of a build, between two progress reports.
constexpr qint64 kBuildChunk = 4096;

#define QB_S "quillbox_search"

constexpr const char *kCreateTerms =
    "CREATE VIRTUAL TABLE IF NOT EXISTS " QB_S ".link_terms USING fts5("
    "title, url, description, content='', tokenize='trigram', detail=none)";
constexpr const char *kCreateState =
    "CREATE TABLE IF NOT EXISTS " QB_S ".index_state ("
    "id INTEGER PRIMARY KEY CHECK (id = 1), "
    "format INTEGER NOT NULL, "
    "built INTEGER NOT NULL, "
    "link_count INTEGER NOT NULL, "
    "max_updated TEXT NOT NULL, "
    "max_rowid INTEGER NOT NULL)";

// Triggers that keep the index in step. SQLite takes no schema names on
// the tables a trigger writes: the index's table names are its own, so they
// resolve to the attached file. The row id is the link row's own, which is
// what the search joins on; the old values are handed back to the
// contentless table so it can take exactly those terms out again.
constexpr const char *kMaintainTriggers =
    "CREATE TEMP TRIGGER quillbox_search_links_insert AFTER INSERT ON main.links BEGIN "
    "INSERT INTO link_terms (rowid, title, url, description) "
    "VALUES (new.rowid, new.title, new.url, new.description); "
    "UPDATE index_state SET link_count = link_count + 1, "
    "max_updated = CASE WHEN new.updated_at > max_updated THEN new.updated_at ELSE max_updated END, "
    "max_rowid = CASE WHEN new.rowid > max_rowid THEN new.rowid ELSE max_rowid END WHERE id = 1; "
    "END;"
    "CREATE TEMP TRIGGER quillbox_search_links_delete AFTER DELETE ON main.links BEGIN "
    "INSERT INTO link_terms (link_terms, rowid, title, url, description) "
    "VALUES ('delete', old.rowid, old.title, old.url, old.description); "
    "UPDATE index_state SET link_count = link_count - 1, "
    "max_rowid = coalesce((SELECT max(rowid) FROM links), 0) WHERE id = 1; "
    "END;"
    "CREATE TEMP TRIGGER quillbox_search_links_text AFTER UPDATE OF title, url, description ON main.links "
    "WHEN old.title IS NOT new.title OR old.url IS NOT new.url OR old.description IS NOT new.description BEGIN "
    "INSERT INTO link_terms (link_terms, rowid, title, url, description) "
    "VALUES ('delete', old.rowid, old.title, old.url, old.description); "
    "INSERT INTO link_terms (rowid, title, url, description) "
    "VALUES (new.rowid, new.title, new.url, new.description); "
    "END;"
    "CREATE TEMP TRIGGER quillbox_search_links_updated AFTER UPDATE OF updated_at ON main.links "
    "WHEN new.updated_at > (SELECT max_updated FROM index_state WHERE id = 1) BEGIN "
    "UPDATE index_state SET max_updated = new.updated_at WHERE id = 1; "
    "END;";

// While this connection's index is out of step it does not feed it; it only
// makes sure no other connection goes on trusting it after this one changes
// what a search could find.
constexpr const char *kStaleTriggers =
    "CREATE TEMP TRIGGER quillbox_search_links_insert AFTER INSERT ON main.links BEGIN "
    "UPDATE index_state SET built = 0 WHERE id = 1 AND built <> 0; END;"
    "CREATE TEMP TRIGGER quillbox_search_links_delete AFTER DELETE ON main.links BEGIN "
    "UPDATE index_state SET built = 0 WHERE id = 1 AND built <> 0; END;"
    "CREATE TEMP TRIGGER quillbox_search_links_text AFTER UPDATE OF title, url, description ON main.links BEGIN "
    "UPDATE index_state SET built = 0 WHERE id = 1 AND built <> 0; END;";

constexpr const char *kDropTriggers =
    "DROP TRIGGER IF EXISTS temp.quillbox_search_links_insert;"
    "DROP TRIGGER IF EXISTS temp.quillbox_search_links_delete;"
    "DROP TRIGGER IF EXISTS temp.quillbox_search_links_text;"
    "DROP TRIGGER IF EXISTS temp.quillbox_search_links_updated;";

bool isIndexFault(int code)
{
    switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_FULL:
    case SQLITE_READONLY:
        return true;
    default:
        return false;
    }
}

} // namespace

SearchIndex::~SearchIndex() = default;

QString SearchIndex::pathFor(const QString &libraryPath)
{
    if (libraryPath.isEmpty() || libraryPath == QLatin1String(":memory:")
        || libraryPath.startsWith(QLatin1String("file:")))
        return {};
    const QFileInfo info(libraryPath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".search.sqlite"));
}

int SearchIndex::attachFile(SqliteConnection &c, const QString &path)
{
    // Created owner-only before SQLite opens it; its journal takes its mode.
    PrivateFiles::prepareFile(path);
    sqlite3_stmt *st = nullptr;
    int rc = sqlite3_prepare_v2(c.handle(), "ATTACH DATABASE ?1 AS " QB_S, -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(st);
        return rc;
    }
    const QByteArray utf8 = path.toUtf8();
    sqlite3_bind_text(st, 1, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (rc == SQLITE_DONE)
        return SQLITE_OK;
    rc = sqlite3_extended_errcode(c.handle());
    qCWarning(lcSearchIndex) << "cannot attach the search index:" << sqlite3_errmsg(c.handle());
    return rc;
}

void SearchIndex::detach(SqliteConnection &c) noexcept
{
    c.releaseStatements();
    sqlite3_exec(c.handle(), "DETACH DATABASE " QB_S, nullptr, nullptr, nullptr);
}

void SearchIndex::removeFiles(const QString &path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

std::unique_ptr<SearchIndex> SearchIndex::attach(SqliteConnection &c, const QString &libraryPath)
{
    const QString path = pathFor(libraryPath);
    if (path.isEmpty())
        return nullptr;
    // A REPLACE that deletes a row must run the delete trigger too, or the
    // index would keep the old row's terms and miss its count.
    sqlite3_exec(c.handle(), "PRAGMA recursive_triggers = ON", nullptr, nullptr, nullptr);
    std::unique_ptr<SearchIndex> index(new SearchIndex(path));
    // A file that is not a database at all may already fail here; one that
    // another process holds locked is left alone.
    if (const int rc = attachFile(c, path); rc != SQLITE_OK) {
        if ((rc & 0xff) != SQLITE_NOTADB && (rc & 0xff) != SQLITE_CORRUPT)
            return nullptr;
        removeFiles(path);
        if (attachFile(c, path) != SQLITE_OK)
            return nullptr;
    }
    index->m_attached = true;
    try {
        index->ensureTables(c);
        index->m_state = index->storedMatches(c) ? State::Ready : State::Stale;
    } catch (const DatabaseError &e) {
        c.releaseStatements();
        // Another process holds the library for a long write: this connection
        // goes without the index rather than wait longer or touch the file;
        // what it writes shows in the stored counts, and the next connection
        // to check them builds the index again.
        if ((e.code() & 0xff) == SQLITE_BUSY || (e.code() & 0xff) == SQLITE_LOCKED) {
            qCWarning(lcSearchIndex) << "library busy, searching without the index:" << e.what();
            detach(c);
            return nullptr;
        }
        qCWarning(lcSearchIndex) << "search index unreadable, starting it again:" << e.what();
        if (!index->reset(c))
            return nullptr;
    }
    try {
        index->installTriggers(c, index->m_state == State::Ready);
    } catch (const DatabaseError &e) {
        qCWarning(lcSearchIndex) << "search index triggers failed:" << e.what();
        dropTriggers(c);
        detach(c);
        return nullptr;
    }
    return index;
}

bool SearchIndex::reset(SqliteConnection &c)
{
    dropTriggers(c);
    if (m_attached)
        detach(c);
    m_attached = false;
    m_state = State::Stale;
    removeFiles(m_path);
    if (attachFile(c, m_path) != SQLITE_OK)
        return false;
    m_attached = true;
    try {
        ensureTables(c);
        installTriggers(c, false);
    } catch (const DatabaseError &e) {
        qCWarning(lcSearchIndex) << "cannot start the search index again:" << e.what();
        dropTriggers(c);
        detach(c);
        m_attached = false;
        return false;
    }
    return true;
}

void SearchIndex::ensureTables(SqliteConnection &c)
{
    // Creating tables needs the write lock, which another process may hold:
    // only do it when something is missing, so that opening the library
    // while the other side writes usually needs no lock on the index.
    auto &probe = c.prepare("SELECT count(*) FROM " QB_S ".sqlite_schema "
                            "WHERE name IN ('link_terms', 'index_state')");
    probe.step();
    const bool complete = probe.int64(0) == 2;
    probe.finishRead();
    if (complete)
        return;
    c.transaction([&] {
        c.exec(kCreateTerms);
        c.exec(kCreateState);
        auto &seed = c.prepare("INSERT OR IGNORE INTO " QB_S ".index_state "
                               "(id, format, built, link_count, max_updated, max_rowid) "
                               "VALUES (1, ?1, 0, 0, '', 0)");
        seed.bind(1, formatVersion);
        seed.exec();
    });
}

SearchIndex::Fingerprint SearchIndex::libraryFingerprint(SqliteConnection &c)
{
    auto &st = c.prepare("SELECT count(*), coalesce(max(updated_at), ''), coalesce(max(rowid), 0) FROM main.links");
    st.step();
    Fingerprint f{st.int64(0), st.text(1), st.int64(2)};
    st.finishRead();
    return f;
}

bool SearchIndex::storedMatches(SqliteConnection &c)
{
    return c.snapshot([&] {
        // The library is locked for reading before the index. A writer in
        // the other process locks the library first and the index second
        // when it commits; a reader holding the index while it waits for
        // the library would wait on that writer while the writer waits on
        // it, and SQLite cannot see a deadlock that spans two files: both
        // sides (and every process opening the library meanwhile) would sit
        // out the whole busy timeout.
        auto &lock = c.prepare("PRAGMA main.schema_version");
        lock.step();
        lock.finishRead();
        auto &st = c.prepare("SELECT format, built, link_count, max_updated, max_rowid FROM " QB_S
                             ".index_state WHERE id = 1");
        if (!st.step())
            return false;
        const bool built = st.int64(0) == formatVersion && st.int64(1) == 1;
        const Fingerprint stored{st.int64(2), st.text(3), st.int64(4)};
        st.finishRead();
        if (!built)
            return false;
        const Fingerprint now = libraryFingerprint(c);
        // The stored newest time only ever grows (a delete does not lower
        // it), so a library whose newest row went away still matches.
        return now.count == stored.count && now.maxRowid == stored.maxRowid && now.maxUpdated <= stored.maxUpdated;
    });
}

void SearchIndex::installTriggers(SqliteConnection &c, bool maintain)
{
    dropTriggers(c);
    c.exec(maintain ? kMaintainTriggers : kStaleTriggers);
}

void SearchIndex::dropTriggers(SqliteConnection &c) noexcept
{
    sqlite3_exec(c.handle(), kDropTriggers, nullptr, nullptr, nullptr);
}

bool SearchIndex::isReady(SqliteConnection &c)
{
    if (!m_attached || m_state != State::Ready)
        return false;
    try {
        auto &st = c.prepare("SELECT built, link_count FROM " QB_S ".index_state WHERE id = 1");
        const bool built = st.step() && st.int64(0) == 1;
        m_rows = built ? st.int64(1) : 0;
        st.finishRead();
        if (built)
            return true;
        // Another connection changed the links without feeding the index.
        m_state = State::Stale;
        installTriggers(c, false);
    } catch (const DatabaseError &e) {
        c.releaseStatements();
        // Busy: another process holds the files; the scan answers this time.
        if ((e.code() & 0xff) == SQLITE_BUSY || (e.code() & 0xff) == SQLITE_LOCKED)
            return false;
        qCWarning(lcSearchIndex) << "search index unreadable:" << e.what();
        m_state = State::Stale;
        m_damaged = true;
    }
    return false;
}

bool SearchIndex::prepare(SqliteConnection &c)
{
    if (isReady(c))
        return true;
    if (m_state == State::Ready) // in step, but the files were busy just now
        return false;
    if (!sqlite3_get_autocommit(c.handle()))
        return false;
    if (m_damaged || !m_attached) {
        if (!reset(c))
            return false;
        m_damaged = false;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            build(c);
            return true;
        } catch (const DatabaseError &e) {
            qCWarning(lcSearchIndex) << "search index build failed:" << e.what();
            c.releaseStatements();
            // Busy: the other process holds the library; the scan answers
            // now and the next search tries again. Anything else: the file
            // may be damaged, so start it again once.
            if ((e.code() & 0xff) == SQLITE_BUSY || attempt == 1 || !reset(c))
                return false;
        }
    }
    return false;
}

void SearchIndex::build(SqliteConnection &c)
{
    c.transaction([&] {
        dropTriggers(c);
        c.exec("DROP TABLE IF EXISTS " QB_S ".link_terms");
        c.exec("DROP TABLE IF EXISTS " QB_S ".index_state");
        c.exec(kCreateTerms);
        c.exec(kCreateState);
        const Fingerprint now = libraryFingerprint(c);
        auto &fill = c.prepare("INSERT INTO " QB_S ".link_terms (rowid, title, url, description) "
                               "SELECT rowid, title, url, description FROM main.links "
                               "WHERE rowid > ?1 AND rowid <= ?2");
        qint64 done = 0;
        if (m_progress)
            m_progress(0, now.count);
        for (qint64 from = 0; from < now.maxRowid; from += kBuildChunk) {
            fill.reset().bind(1, from).bind(2, from + kBuildChunk);
            fill.exec();
            done += sqlite3_changes64(c.handle());
            if (m_progress)
                m_progress(done, now.count);
        }
        // Fewer, larger segments: every query reads one list per trigram
        // instead of one per segment.
        c.exec("INSERT INTO " QB_S ".link_terms (link_terms) VALUES ('optimize')");
        auto &state = c.prepare("INSERT INTO " QB_S ".index_state "
                                "(id, format, built, link_count, max_updated, max_rowid) "
                                "VALUES (1, ?1, 1, ?2, ?3, ?4)");
        state.bind(1, formatVersion).bind(2, now.count).bind(3, now.maxUpdated).bind(4, now.maxRowid);
        state.exec();
        installTriggers(c, true);
    });
    m_state = State::Ready;
}

bool SearchIndex::dropAfterFailure(SqliteConnection &c, int sqliteCode)
{
    if (!m_attached || !isIndexFault(sqliteCode))
        return false;
    qCWarning(lcSearchIndex) << "a write failed with the search index attached; writing without it";
    dropTriggers(c);
    detach(c);
    m_attached = false;
    m_state = State::Stale;
    m_damaged = true;
    return true;
}

std::optional<QString> SearchIndex::narrowingExpression(const QString &trimmedQuery)
{
    // The index keeps which trigrams each link has, not where: a row that has
    // every trigram of every literal run is a candidate, and the LIKE after
    // it throws out the few whose trigrams are not side by side.
    QStringList terms;
    QStringList run; // the run's characters, a surrogate pair being one
    auto flush = [&] {
        for (qsizetype i = 0; i + 3 <= run.size(); ++i) {
            QString term = run[i] + run[i + 1] + run[i + 2];
            term.replace(u'"', QStringLiteral("\"\""));
            term = u'"' + term + u'"';
            if (!terms.contains(term))
                terms.append(term);
        }
        run.clear();
    };
    for (qsizetype i = 0; i < trimmedQuery.size(); ++i) {
        const QChar ch = trimmedQuery.at(i);
        if (ch == u'\0')
            return std::nullopt; // LIKE stops at a NUL; leave such text to the scan
        if (ch == u'%' || ch == u'_') {
            flush();
            continue;
        }
        if (ch.isLowSurrogate() && !run.isEmpty() && run.last().size() == 1 && run.last().at(0).isHighSurrogate())
            run.last().append(ch);
        else
            run.append(QString(ch));
    }
    flush();
    if (terms.isEmpty())
        return std::nullopt;
    // Any subset of the trigrams still finds every match; a long query needs
    // no more than a handful to narrow the rows to a few.
    constexpr qsizetype kMaxTerms = 12;
    if (terms.size() > kMaxTerms) {
        QStringList spread;
        for (qsizetype k = 0; k < kMaxTerms; ++k)
            spread.append(terms[k * (terms.size() - 1) / (kMaxTerms - 1)]);
        terms = spread;
    }
    return terms.join(QStringLiteral(" AND "));
}

qint64 SearchIndex::countCandidates(SqliteConnection &c, const QString &expression, qint64 limit)
{
    auto &st = c.prepare("SELECT count(*) FROM (SELECT rowid FROM " QB_S ".link_terms "
                         "WHERE link_terms MATCH ?1 LIMIT ?2)");
    st.bind(1, expression).bind(2, limit);
    st.step();
    const qint64 n = st.int64(0);
    st.finishRead();
    return n;
}
