#include "core/database/search_index.h"
#include "core/storage/private_files.h"

#include "core/database/sqlite_connection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <sqlite3.h>

#include <cstring>
#include <limits>
#include <string>

Q_LOGGING_CATEGORY(lcSearchIndex, "quillbox.search.index")

namespace {

// Rows of a build between two progress reports.
constexpr qint64 kBuildChunk = 4096;

// The terms FTS5 gathers in memory before it writes them out as a segment.
// Its default (1 MiB) makes a build of a million links write some hundred
// small segments and merge them again and again, which costs more than
// reading and splitting the text; a build's worth of terms for a million
// links is about 60 MiB, so the build gathers them all and writes one
// segment. Every other write keeps the default, so a transaction never
// holds more than that in memory.
constexpr qint64 kBuildHashBytes = qint64(128) << 20;
constexpr qint64 kDefaultHashBytes = qint64(1) << 20;

#define QB_S "quillbox_search"

constexpr const char *kCreateTerms =
    "CREATE VIRTUAL TABLE IF NOT EXISTS " QB_S ".link_terms USING fts5("
    "title, url, description, content='', tokenize='trigram', detail=none)";
constexpr const char *kCreateState =
    "CREATE TABLE IF NOT EXISTS " QB_S ".index_state ("
    "id INTEGER PRIMARY KEY CHECK (id = 1), "
    "format INTEGER NOT NULL, "
    "built INTEGER NOT NULL, "
    "link_count INTEGER NOT NULL)";
// Per range of row ids (rowid >> 16): its links and the sum of their
// quillbox_link_hash, modulo 2^64.
constexpr const char *kCreateSums =
    "CREATE TABLE IF NOT EXISTS " QB_S ".link_sums ("
    "range INTEGER PRIMARY KEY, "
    "links INTEGER NOT NULL, "
    "hash_sum INTEGER NOT NULL)";

// The terms are those of the folded text (quillbox_fold): one index then
// serves both ways of searching. Folding maps each character on its own and
// folds ASCII letters of either case alike, so a text that LIKE matches in
// the plain way also holds, folded, every trigram of the folded query; and
// a folded match holds them by definition. The plain search keeps its LIKE
// over the real text as the final word.
//
// Triggers that keep the index in step. SQLite takes no schema names on
// the tables a trigger writes: the index's table names are its own, so they
// resolve to the attached file. The row id is the link row's own, which is
// what the search joins on; the old values are handed back to the
// contentless table so it can take exactly those terms out again. An index
// another connection found out of step is not fed: its terms may not be the
// ones the old values name.
#define QB_FED "(SELECT built FROM index_state WHERE id = 1) = 1"
#define QB_ADD(row)                                                                                                 \
    "INSERT INTO link_sums (range, links, hash_sum) VALUES (" row ".rowid >> 16, 1, "                             \
    "quillbox_link_hash(" row ".rowid, " row ".title, " row ".url, " row ".description)) "                          \
    "ON CONFLICT (range) DO UPDATE SET links = links + 1, hash_sum = quillbox_hash_add(hash_sum, excluded.hash_sum); "
#define QB_REMOVE(row)                                                                                              \
    "UPDATE link_sums SET links = links - 1, hash_sum = quillbox_hash_sub(hash_sum, "                               \
    "quillbox_link_hash(" row ".rowid, " row ".title, " row ".url, " row ".description)) "                          \
    "WHERE range = " row ".rowid >> 16; "
#define QB_TEXT_CHANGED                                                                                             \
    "old.rowid IS NOT new.rowid OR old.title IS NOT new.title OR old.url IS NOT new.url "                           \
    "OR old.description IS NOT new.description"

constexpr const char *kMaintainTriggers =
    "CREATE TEMP TRIGGER quillbox_search_links_insert AFTER INSERT ON main.links WHEN " QB_FED " BEGIN "
    "INSERT INTO link_terms (rowid, title, url, description) "
    "VALUES (new.rowid, quillbox_fold(new.title), quillbox_fold(new.url), quillbox_fold(new.description)); "
    QB_ADD("new")
    "UPDATE index_state SET link_count = link_count + 1 WHERE id = 1; "
    "END;"
    "CREATE TEMP TRIGGER quillbox_search_links_delete AFTER DELETE ON main.links WHEN " QB_FED " BEGIN "
    "INSERT INTO link_terms (link_terms, rowid, title, url, description) "
    "VALUES ('delete', old.rowid, quillbox_fold(old.title), quillbox_fold(old.url), quillbox_fold(old.description)); "
    QB_REMOVE("old")
    "UPDATE index_state SET link_count = link_count - 1 WHERE id = 1; "
    "END;"
    // Any update, not only of the text columns: one that gives the row
    // another row id moves it to another range.
    "CREATE TEMP TRIGGER quillbox_search_links_text AFTER UPDATE ON main.links "
    "WHEN (" QB_TEXT_CHANGED ") AND " QB_FED " BEGIN "
    "INSERT INTO link_terms (link_terms, rowid, title, url, description) "
    "VALUES ('delete', old.rowid, quillbox_fold(old.title), quillbox_fold(old.url), quillbox_fold(old.description)); "
    "INSERT INTO link_terms (rowid, title, url, description) "
    "VALUES (new.rowid, quillbox_fold(new.title), quillbox_fold(new.url), quillbox_fold(new.description)); "
    QB_REMOVE("old")
    QB_ADD("new")
    "END;";

// While this connection's index is out of step it does not feed it; it only
// makes sure no other connection goes on trusting it after this one changes
// what a search could find.
constexpr const char *kStaleTriggers =
    "CREATE TEMP TRIGGER quillbox_search_links_insert AFTER INSERT ON main.links BEGIN "
    "UPDATE index_state SET built = 0 WHERE id = 1 AND built <> 0; END;"
    "CREATE TEMP TRIGGER quillbox_search_links_delete AFTER DELETE ON main.links BEGIN "
    "UPDATE index_state SET built = 0 WHERE id = 1 AND built <> 0; END;"
    "CREATE TEMP TRIGGER quillbox_search_links_text AFTER UPDATE ON main.links WHEN " QB_TEXT_CHANGED " BEGIN "
    "UPDATE index_state SET built = 0 WHERE id = 1 AND built <> 0; END;";

constexpr const char *kDropTriggers =
    "DROP TRIGGER IF EXISTS temp.quillbox_search_links_insert;"
    "DROP TRIGGER IF EXISTS temp.quillbox_search_links_delete;"
    "DROP TRIGGER IF EXISTS temp.quillbox_search_links_text;";

// The count and hash sum of the library's links in one range.
constexpr const char *kLibraryRange =
    "SELECT count(*), coalesce(quillbox_link_hash_sum(rowid, title, url, description), 0) FROM main.links "
    "WHERE rowid BETWEEN ?1 AND ?2";

// The first and last row id of a range (row ids may be negative).
qint64 rangeFirst(qint64 range)
{
    return range * (qint64(1) << SearchIndex::rangeBits);
}
qint64 rangeLast(qint64 range)
{
    return rangeFirst(range) + ((qint64(1) << SearchIndex::rangeBits) - 1);
}

quint64 mix(quint64 x)
{
    // The finaliser of SplitMix64: every input bit reaches every output bit.
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return x;
}

quint64 hashBytes(quint64 h, const char *bytes, int size)
{
    constexpr quint64 k = 0x9e3779b97f4a7c15ULL;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes);
    int i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, p + i, 8);
        h = (h ^ word) * k;
        h ^= h >> 29;
    }
    quint64 tail = 0;
    for (int j = 0; i + j < size; ++j)
        tail |= quint64(p[i + j]) << (8 * j);
    h = (h ^ tail ^ (quint64(size) << 56)) * k;
    return mix(h ^ quint64(size));
}

quint64 valueHash(sqlite3_value **argv)
{
    auto field = [&](int i, const char *&text, int &bytes) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            text = nullptr;
            bytes = 0;
            return;
        }
        text = reinterpret_cast<const char *>(sqlite3_value_text(argv[i]));
        bytes = sqlite3_value_bytes(argv[i]);
    };
    const char *title, *url, *description;
    int titleBytes, urlBytes, descriptionBytes;
    field(1, title, titleBytes);
    field(2, url, urlBytes);
    field(3, description, descriptionBytes);
    return SearchIndex::rowHash(sqlite3_value_int64(argv[0]), title, titleBytes, url, urlBytes, description,
                                descriptionBytes);
}

void linkHash(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(valueHash(argv)));
}

void linkHashStep(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    auto *sum = static_cast<quint64 *>(sqlite3_aggregate_context(ctx, sizeof(quint64)));
    if (sum)
        *sum += valueHash(argv);
}

void linkHashFinal(sqlite3_context *ctx)
{
    auto *sum = static_cast<quint64 *>(sqlite3_aggregate_context(ctx, 0));
    sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(sum ? *sum : 0));
}

// Sums modulo 2^64: SQLite's own + turns an overflow into a real number.
void hashAdd(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const quint64 a = static_cast<quint64>(sqlite3_value_int64(argv[0]));
    const quint64 b = static_cast<quint64>(sqlite3_value_int64(argv[1]));
    sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(a + b));
}

void hashSub(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const quint64 a = static_cast<quint64>(sqlite3_value_int64(argv[0]));
    const quint64 b = static_cast<quint64>(sqlite3_value_int64(argv[1]));
    sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(a - b));
}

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

quint64 SearchIndex::rowHash(qint64 rowid, const char *title, int titleBytes, const char *url, int urlBytes,
                             const char *description, int descriptionBytes)
{
    quint64 h = mix(static_cast<quint64>(rowid) + 0x632be59bd9b4e019ULL);
    // A null field hashes as no bytes with a length no text has.
    h = title ? hashBytes(h, title, titleBytes) : mix(h ^ 0xa0761d6478bd642fULL);
    h = url ? hashBytes(h + 1, url, urlBytes) : mix(h ^ 0xe7037ed1a0b428dbULL);
    h = description ? hashBytes(h + 2, description, descriptionBytes) : mix(h ^ 0x8ebc6af09c88c6e3ULL);
    return h;
}

void SearchIndex::registerFunctions(SqliteConnection &c)
{
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    sqlite3 *db = c.handle();
    sqlite3_create_function_v2(db, "quillbox_link_hash", 4, flags, nullptr, &linkHash, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "quillbox_link_hash_sum", 4, flags, nullptr, nullptr, &linkHashStep,
                               &linkHashFinal, nullptr);
    sqlite3_create_function_v2(db, "quillbox_hash_add", 2, flags, nullptr, &hashAdd, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "quillbox_hash_sub", 2, flags, nullptr, &hashSub, nullptr, nullptr, nullptr);
}

std::unique_ptr<SearchIndex> SearchIndex::attach(SqliteConnection &c, const QString &libraryPath)
{
    const QString path = pathFor(libraryPath);
    if (path.isEmpty())
        return nullptr;
    // A REPLACE that deletes a row must run the delete trigger too, or the
    // index would keep the old row's terms and miss its count.
    sqlite3_exec(c.handle(), "PRAGMA recursive_triggers = ON", nullptr, nullptr, nullptr);
    // A search that finds many links sorts them by title; on disk that sort
    // writes and reads back its runs through a temporary file (the links
    // have no index by title), several times the cost of the scan itself.
    sqlite3_exec(c.handle(), "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
    registerFunctions(c);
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
    } catch (const DatabaseError &e) {
        c.releaseStatements();
        // Another process holds the index for a long write: this connection
        // goes without the index rather than wait longer or touch the file;
        // what it writes shows in the stored sums, and the next connection
        // to check them builds the index again.
        if ((e.code() & 0xff) == SQLITE_BUSY || (e.code() & 0xff) == SQLITE_LOCKED) {
            qCWarning(lcSearchIndex) << "search index busy, searching without it:" << e.what();
            detach(c);
            return nullptr;
        }
        qCWarning(lcSearchIndex) << "search index unreadable, starting it again:" << e.what();
        if (!index->reset(c))
            return nullptr;
        return index;
    }
    // Fed from the start, before anyone compared it with the library: every
    // write moves the stored sums and the library's alike, so a check later
    // finds exactly the differences that were there before, and none more.
    try {
        index->installTriggers(c, true);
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
                            "WHERE name IN ('link_terms', 'index_state', 'link_sums')");
    probe.step();
    const bool complete = probe.int64(0) == 3;
    probe.finishRead();
    if (complete)
        return;
    c.transaction([&] {
        c.exec(kCreateTerms);
        c.exec(kCreateState);
        c.exec(kCreateSums);
        // An index file of an older format is not fed until it is built again.
        c.exec("UPDATE " QB_S ".index_state SET built = 0");
        auto &seed = c.prepare("INSERT OR IGNORE INTO " QB_S ".index_state (id, format, built, link_count) "
                               "VALUES (1, ?1, 0, 0)");
        seed.bind(1, formatVersion);
        seed.exec();
    });
}

qint64 SearchIndex::dataVersion(SqliteConnection &c)
{
    auto &st = c.prepare("PRAGMA main.data_version");
    st.step();
    const qint64 version = st.int64(0);
    st.finishRead();
    return version;
}

bool SearchIndex::storedBuilt(SqliteConnection &c)
{
    auto &st = c.prepare("SELECT format, built, link_count FROM " QB_S ".index_state WHERE id = 1");
    const bool built = st.step() && st.int64(0) == formatVersion && st.int64(1) == 1;
    m_rows = built ? st.int64(2) : 0;
    st.finishRead();
    return built;
}

void SearchIndex::markStale(SqliteConnection &c)
{
    m_state = State::Stale;
    installTriggers(c, false);
    // The other connections stop trusting it too; one that cannot be told
    // now (the index busy) finds the difference itself when it checks.
    try {
        c.exec("UPDATE " QB_S ".index_state SET built = 0 WHERE id = 1 AND built <> 0");
    } catch (const DatabaseError &) {
        c.releaseStatements();
    }
}

bool SearchIndex::checkStep(SqliteConnection &c)
{
    const Step step = stepCheck(c);
    m_backgroundCheck = step != Step::Over;
    return step == Step::Over;
}

SearchIndex::Step SearchIndex::stepCheck(SqliteConnection &c)
{
    if (!m_attached || (m_state != State::Unchecked && m_state != State::Checking))
        return Step::Over;
    if (!sqlite3_get_autocommit(c.handle()))
        return Step::Busy;
    enum class Verdict { Same, Different, NotBuilt, Restart };
    Verdict verdict = Verdict::Same;
    qint64 nextRange = std::numeric_limits<qint64>::max();
    try {
        verdict = c.snapshot([&] {
            // The library is locked for reading before the index. A writer in
            // the other process locks the library first and the index second
            // when it commits; a reader holding the index while it waits for
            // the library would wait on that writer while the writer waits on
            // it, and SQLite cannot see a deadlock that spans two files: both
            // sides (and every process opening the library meanwhile) would
            // sit out the whole busy timeout.
            const qint64 version = dataVersion(c);
            if (m_state == State::Unchecked) {
                m_state = State::Checking;
                m_dataVersion = version;
                auto &first = c.prepare("SELECT min(coalesce((SELECT min(rowid) FROM main.links) >> 16, 0), "
                                        "coalesce((SELECT min(range) FROM " QB_S ".link_sums "
                                        "WHERE links <> 0 OR hash_sum <> 0), 0))");
                first.step();
                m_checkRange = first.int64(0);
                first.finishRead();
            } else if (version != m_dataVersion) {
                return Verdict::Restart;
            }
            auto &lib = c.prepare(kLibraryRange);
            lib.bind(1, rangeFirst(m_checkRange)).bind(2, rangeLast(m_checkRange));
            lib.step();
            const qint64 libraryLinks = lib.int64(0);
            const qint64 librarySum = lib.int64(1);
            lib.finishRead();
            if (!storedBuilt(c))
                return Verdict::NotBuilt;
            auto &stored = c.prepare("SELECT links, hash_sum FROM " QB_S ".link_sums WHERE range = ?1");
            stored.bind(1, m_checkRange);
            const bool has = stored.step();
            const qint64 storedLinks = has ? stored.int64(0) : 0;
            const qint64 storedSum = has ? stored.int64(1) : 0;
            stored.finishRead();
            if (libraryLinks != storedLinks || librarySum != storedSum)
                return Verdict::Different;
            // The next range that holds links in the library or in the index;
            // ranges without either are skipped.
            auto &next = c.prepare("SELECT min(coalesce((SELECT min(rowid) FROM main.links WHERE rowid > ?1) >> 16, "
                                   "?2), coalesce((SELECT min(range) FROM " QB_S ".link_sums "
                                   "WHERE range > ?3 AND (links <> 0 OR hash_sum <> 0)), ?2))");
            next.bind(1, rangeLast(m_checkRange)).bind(2, std::numeric_limits<qint64>::max()).bind(3, m_checkRange);
            next.step();
            nextRange = next.int64(0);
            next.finishRead();
            return Verdict::Same;
        });
    } catch (const DatabaseError &e) {
        c.releaseStatements();
        // Busy: the other process holds the files; try this range again later.
        if ((e.code() & 0xff) == SQLITE_BUSY || (e.code() & 0xff) == SQLITE_LOCKED)
            return Step::Busy;
        qCWarning(lcSearchIndex) << "search index unreadable:" << e.what();
        m_damaged = true;
        m_state = State::Stale;
        dropTriggers(c);
        return Step::Over;
    }
    switch (verdict) {
    case Verdict::Restart:
        m_state = State::Unchecked;
        return Step::More;
    case Verdict::Different:
        qCInfo(lcSearchIndex) << "the library was changed without the search index; building it again";
        markStale(c);
        return Step::Over;
    case Verdict::NotBuilt:
        m_state = State::Stale;
        installTriggers(c, false);
        return Step::Over;
    case Verdict::Same:
        break;
    }
    if (nextRange != std::numeric_limits<qint64>::max()) {
        m_checkRange = nextRange;
        return Step::More;
    }
    m_state = State::Ready;
    return Step::Over;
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
        // A commit by another connection since the check: while the window
        // has the library open nothing else of ours writes to it, so that was
        // another program, and what it changed is not known. Check again.
        if (dataVersion(c) != m_dataVersion) {
            m_state = State::Unchecked;
            return false;
        }
        if (storedBuilt(c))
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
    if (m_state == State::Unchecked || m_state == State::Checking) {
        // A check run range by range in the background answers for itself;
        // until it is over the scan answers.
        if (m_backgroundCheck)
            return false;
        // Nobody checks it in the background here (quillbox-cli, or a search
        // after another program wrote): the whole check now. A library that
        // another program keeps changing meanwhile is left to the scan.
        int restarts = 0;
        for (;;) {
            const bool wasChecking = m_state == State::Checking;
            const Step step = stepCheck(c);
            if (step == Step::Busy)
                return false;
            if (step == Step::Over)
                break;
            if (wasChecking && m_state == State::Unchecked && ++restarts > 2)
                return false;
        }
        if (m_state == State::Ready)
            return isReady(c);
        if (m_state != State::Stale)
            return false;
    }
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
        // The library first, as everywhere (see checkStep()).
        auto &bounds = c.prepare("SELECT count(*) FROM main.links");
        bounds.step();
        const qint64 count = bounds.int64(0);
        bounds.finishRead();
        const qint64 version = dataVersion(c);
        c.exec("DROP TABLE IF EXISTS " QB_S ".link_terms");
        c.exec("DROP TABLE IF EXISTS " QB_S ".index_state");
        c.exec("DROP TABLE IF EXISTS " QB_S ".link_sums");
        c.exec(kCreateTerms);
        c.exec(kCreateState);
        c.exec(kCreateSums);
        auto &hashSize = c.prepare("INSERT INTO " QB_S ".link_terms (link_terms, rank) VALUES ('hashsize', ?1)");
        hashSize.bind(1, kBuildHashBytes);
        hashSize.exec();
        // All rows in one statement: FTS5 writes out the terms it gathered
        // at the end of every statement inside a transaction, so a build
        // made of many statements writes as many small segments and then
        // merges them. The progress is reported from inside the statement,
        // between rows, by a function the row filter calls.
        struct Ticks {
            const Progress *progress;
            qint64 done;
            qint64 total;
        } ticks{&m_progress, 0, count};
        const auto tick = [](sqlite3_context *ctx, int, sqlite3_value **) {
            auto *t = static_cast<Ticks *>(sqlite3_user_data(ctx));
            if (++t->done % kBuildChunk == 0 && *t->progress) {
                try {
                    (*t->progress)(t->done, t->total);
                } catch (...) {
                    // A report that failed is not the build's concern.
                }
            }
            sqlite3_result_int(ctx, 1);
        };
        sqlite3_create_function_v2(c.handle(), "quillbox_build_tick", 0, SQLITE_UTF8, &ticks, tick, nullptr,
                                   nullptr, nullptr);
        if (m_progress)
            m_progress(0, count);
        try {
            c.exec("INSERT INTO " QB_S ".link_terms (rowid, title, url, description) "
                   "SELECT rowid, quillbox_fold(title), quillbox_fold(url), quillbox_fold(description) "
                   "FROM main.links WHERE quillbox_build_tick() "
                   "ORDER BY rowid");
        } catch (...) {
            sqlite3_create_function_v2(c.handle(), "quillbox_build_tick", 0, SQLITE_UTF8, nullptr, nullptr, nullptr,
                                       nullptr, nullptr);
            throw;
        }
        sqlite3_create_function_v2(c.handle(), "quillbox_build_tick", 0, SQLITE_UTF8, nullptr, nullptr, nullptr,
                                   nullptr, nullptr);
        if (m_progress)
            m_progress(ticks.done, count);
        auto &sums = c.prepare("INSERT INTO " QB_S ".link_sums (range, links, hash_sum) "
                               "SELECT ?3, count(*), quillbox_link_hash_sum(rowid, title, url, description) "
                               "FROM main.links WHERE rowid BETWEEN ?1 AND ?2 HAVING count(*) > 0");
        // Every range that holds links, found by the index on the row id.
        auto &nextRange = c.prepare("SELECT min(rowid) >> 16 FROM main.links WHERE rowid >= ?1");
        for (qint64 from = std::numeric_limits<qint64>::min();;) {
            nextRange.reset().bind(1, from);
            if (!nextRange.step() || nextRange.isNull(0))
                break;
            const qint64 range = nextRange.int64(0);
            nextRange.finishRead();
            sums.reset().bind(1, rangeFirst(range)).bind(2, rangeLast(range)).bind(3, range);
            sums.exec();
            if (rangeLast(range) == std::numeric_limits<qint64>::max())
                break;
            from = rangeLast(range) + 1;
        }
        nextRange.finishRead();
        // Fewer, larger segments: every query reads one list per trigram
        // instead of one per segment.
        c.exec("INSERT INTO " QB_S ".link_terms (link_terms) VALUES ('optimize')");
        hashSize.reset().bind(1, kDefaultHashBytes);
        hashSize.exec();
        auto &state = c.prepare("INSERT INTO " QB_S ".index_state (id, format, built, link_count) "
                                "VALUES (1, ?1, 1, ?2)");
        state.bind(1, formatVersion).bind(2, count);
        state.exec();
        installTriggers(c, true);
        m_dataVersion = version;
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

bool SearchIndex::scanWouldAnswerUnchecked(SqliteConnection &c, const QString &expression,
                                           const std::function<qint64(qint64 rows)> &limitFor)
{
    if (!m_attached || m_damaged || (m_state != State::Unchecked && m_state != State::Checking))
        return false;
    try {
        return c.snapshot([&] {
            // The library is locked before the index, as everywhere (see
            // checkStep()).
            auto &first = c.prepare("SELECT rowid FROM main.links LIMIT 1");
            first.step();
            first.finishRead();
            if (!storedBuilt(c))
                return false;
            const qint64 limit = limitFor(m_rows);
            return countCandidates(c, expression, limit) >= limit;
        });
    } catch (const DatabaseError &) {
        c.releaseStatements();
        return false;
    }
}
