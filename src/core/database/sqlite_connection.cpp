/*
 * Wraps the SQLite C API for one connection: statements are compiled once, cached by their SQL
 * text and handed out again reset, and failed result codes become DatabaseError exceptions. A
 * caller takes a statement from prepare(), binds, steps and reads columns; releaseStatements()
 * later ends the reads of the statements handed out since its last call. Codes that mean damage
 * also set a flag on the connection, which quickCheck() clears once it has a verdict on the
 * library file. Instants and text comparisons have fast paths that work on SQLite's own bytes.
 */
#include "core/database/sqlite_connection.h"
#include "core/utils/letter_fold.h"

#include "core/database/search_index.h"

#include <sqlite3.h>

#include <algorithm>

bool isDamageCode(int code)
{
    // Extended codes carry the primary code in their low byte, so masking catches the variants
    // too: SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff is 11, SQLITE_CORRUPT.
    return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB;
}

void SqliteConnection::raise(sqlite3 *db, int code, const char *context)
{
    std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    // The handle describes its own latest call, which may have succeeded although `code` is an
    // error; the code's general text is used then.
    if (msg.empty() || msg == "not an error")
        msg = sqlite3_errstr(code);
    msg += " (SQLite code " + std::to_string(code) + ")";
    if (context)
        msg += std::string(" in: ") + context;
    throw DatabaseError(code, msg);
}

SqliteStatement::SqliteStatement(sqlite3 *db, const char *sql, SqliteConnection *owner) : m_db(db), m_owner(owner)
{
    // The statement stays in the cache for long, which is what the persistent flag tells SQLite.
    // Only the first statement in `sql` is compiled, as the tail pointer is null; use
    // SqliteConnection::exec() for several.
    const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr);
    if (rc != SQLITE_OK) {
        if (owner)
            owner->noteError(rc);
        SqliteConnection::raise(db, rc, sql);
    }
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_stmt);
}

SqliteStatement &SqliteStatement::reset()
{
    sqlite3_reset(m_stmt);
    // sqlite3_reset() keeps the bindings, so without this a parameter left unbound on reuse would
    // silently carry the previous caller's value; now it is NULL.
    sqlite3_clear_bindings(m_stmt);
    return *this;
}

void SqliteStatement::finishRead()
{
    sqlite3_reset(m_stmt);
}

SqliteStatement &SqliteStatement::bind(int index, const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is required because `utf8` dies when
    // this returns.
    const int rc = sqlite3_bind_text(m_stmt, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK)
        SqliteConnection::raise(m_db, rc);
    return *this;
}

SqliteStatement &SqliteStatement::bind(int index, const std::optional<QString> &value)
{
    return value ? bind(index, *value) : bindNull(index);
}

SqliteStatement &SqliteStatement::bind(int index, qint64 value)
{
    const int rc = sqlite3_bind_int64(m_stmt, index, value);
    if (rc != SQLITE_OK)
        SqliteConnection::raise(m_db, rc);
    return *this;
}

SqliteStatement &SqliteStatement::bind(int index, const Instant &value)
{
    return bind(index, value.toIsoString());
}

SqliteStatement &SqliteStatement::bind(int index, const std::optional<Instant> &value)
{
    return value ? bind(index, *value) : bindNull(index);
}

SqliteStatement &SqliteStatement::bindNull(int index)
{
    const int rc = sqlite3_bind_null(m_stmt, index);
    if (rc != SQLITE_OK)
        SqliteConnection::raise(m_db, rc);
    return *this;
}

bool SqliteStatement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Reset so the cached statement can be reused; the error text stays on the connection.
    std::string sql = sqlite3_sql(m_stmt) ? sqlite3_sql(m_stmt) : "";
    std::string msg = sqlite3_errmsg(m_db);
    sqlite3_reset(m_stmt);
    if (m_owner)
        m_owner->noteError(rc);
    throw DatabaseError(rc, msg + " (SQLite code " + std::to_string(rc) + ") in: " + sql);
}

void SqliteStatement::exec()
{
    while (step()) {
    }
}

bool SqliteStatement::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

QString SqliteStatement::text(int column) const
{
    // The text is asked for before the byte count: the first call may convert the value, and the
    // count then describes the converted form.
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    const int n = sqlite3_column_bytes(m_stmt, column);
    return p ? QString::fromUtf8(p, n) : QString();
}

std::string_view SqliteStatement::utf8(int column) const
{
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    const int n = sqlite3_column_bytes(m_stmt, column);
    return p ? std::string_view(p, static_cast<size_t>(n)) : std::string_view();
}

std::optional<QString> SqliteStatement::optText(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return text(column);
}

bool SqliteStatement::textEquals(int column, const QString &value) const
{
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    if (!p)
        return value.isNull();
    const int n = sqlite3_column_bytes(m_stmt, column);
    // UTF-16 never takes more code units than UTF-8 takes bytes.
    if (value.size() > n)
        return false;
    const QChar *q = value.constData();
    for (int i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(p[i]);
        // Every byte before i was ASCII and matched one UTF-16 unit, so i is the same position in
        // both texts and only the tails need decoding. For "café" (5 bytes, 4 units) the loop
        // hands over at i = 3.
        if (b >= 0x80)
            return QtPrivate::equalStrings(QStringView(value).mid(i), QUtf8StringView(p + i, n - i));
        if (i >= value.size() || q[i].unicode() != b)
            return false;
    }
    return value.size() == n;
}

bool SqliteStatement::optTextEquals(int column, const std::optional<QString> &value) const
{
    if (isNull(column))
        return !value.has_value();
    return value.has_value() && textEquals(column, *value);
}

qint64 SqliteStatement::int64(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

namespace {

// The form the application itself writes, "YYYY-MM-DDTHH:MM:SS.mmmZ" or with
// three more fraction digits, read straight from the bytes: most instants a
// query returns look like this, and a list of thousands of links reads
// several per row. Anything else goes to the general parser.
std::optional<Instant> readCanonicalInstant(const char *p, int n)
{
    // 20 characters up to and including the dot, then 3 or 6 digits and the Z: 24 or 27. Checking
    // this first also keeps the fixed positions read below within the text.
    if (n != 24 && n != 27)
        return std::nullopt;
    if (p[4] != '-' || p[7] != '-' || p[10] != 'T' || p[13] != ':' || p[16] != ':' || p[19] != '.'
        || p[n - 1] != 'Z')
        return std::nullopt;
    int value[7] = {0, 0, 0, 0, 0, 0, 0};
    // year, month, day, hour, minute, second, fraction: start and length.
    static constexpr int fields[7][2] = {{0, 4}, {5, 2}, {8, 2}, {11, 2}, {14, 2}, {17, 2}, {20, 3}};
    for (int f = 0; f < 7; ++f) {
        const int len = (f == 6 && n == 27) ? 6 : fields[f][1];
        for (int i = fields[f][0]; i < fields[f][0] + len; ++i) {
            // A character below '0' wraps to a huge unsigned number, so one comparison rejects
            // both sides: '-' gives 45 - 48, far above 9.
            const unsigned digit = static_cast<unsigned char>(p[i]) - '0';
            if (digit > 9)
                return std::nullopt;
            value[f] = value[f] * 10 + static_cast<int>(digit);
        }
    }
    static constexpr int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int year = value[0], month = value[1], day = value[2];
    if (year < 1 || month < 1 || month > 12 || day < 1 || value[3] > 23 || value[4] > 59 || value[5] > 59)
        return std::nullopt;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // February gains a day in leap years: 2024-02-29 passes (28 + 1), while 2023-02-29 is left to
    // the general parser.
    if (day > monthDays[month - 1] + (month == 2 && leap ? 1 : 0))
        return std::nullopt;
    // Three digits are milliseconds and are scaled: ".250" and ".250000" both give 250000.
    const int micro = n == 27 ? value[6] : value[6] * 1000;
    return Instant::fromUtc(year, month, day, value[3], value[4], value[5], micro);
}

} // namespace

Instant SqliteStatement::instant(int column) const
{
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    const int n = sqlite3_column_bytes(m_stmt, column);
    if (p) {
        if (const std::optional<Instant> canonical = readCanonicalInstant(p, n))
            return *canonical;
    }
    // Instants are ASCII; read them without a QString allocation when possible.
    char16_t buf[64];
    // Widening each byte to one unit is right for ASCII only. A NULL column skips this and reaches
    // the parser as a null string; optInstant() is the one that accepts NULL.
    if (p && n > 0 && n < 64) {
        for (int i = 0; i < n; ++i)
            buf[i] = static_cast<unsigned char>(p[i]);
        return parseInstantOrThrow(QStringView(buf, n));
    }
    return parseInstantOrThrow(p ? QString::fromUtf8(p, n) : QString());
}

std::optional<Instant> SqliteStatement::optInstant(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return instant(column);
}

namespace {
// quillbox_fold(text): foldLetters() for SQL, so an index and a search fold
// the same way. NULL stays NULL.
void foldFunction(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto *text = static_cast<const char16_t *>(sqlite3_value_text16(argv[0]));
    const int bytes = sqlite3_value_bytes16(argv[0]);
    // SQL NULL was answered above, so a null pointer here means the conversion to UTF-16 ran out
    // of memory.
    if (!text) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    // SQLite counts bytes, QStringView counts UTF-16 units: 6 bytes are 3 units.
    const QString folded = foldLetters(QStringView(text, bytes / 2));
    sqlite3_result_text16(ctx, folded.utf16(), int(folded.size() * 2), SQLITE_TRANSIENT);
}
} // namespace

SqliteConnection::SqliteConnection(sqlite3 *db) : m_db(db)
{
    // Deterministic lets SQLite use the function in index expressions; innocuous lets triggers and
    // views call it even where the schema is not trusted.
    if (m_db)
        sqlite3_create_function_v2(m_db, "quillbox_fold", 1, SQLITE_UTF16 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                   nullptr, &foldFunction, nullptr, nullptr, nullptr);
}

SqliteConnection::~SqliteConnection()
{
    // The order matters: m_inUse points into m_cache, and both the statements and the search index
    // must go while the handle is still open. Left to the members' own destructors, they would go
    // after the close.
    m_inUse.clear();
    m_cache.clear();
    m_searchIndex.reset();
    sqlite3_close_v2(m_db);
}

void SqliteConnection::setSearchIndex(std::unique_ptr<SearchIndex> index)
{
    m_searchIndex = std::move(index);
}

// The reference stays valid as the cache grows, since the map holds pointers. The same SQL text
// always yields the same statement, so preparing it again while still reading its rows ends that
// read and clears its bindings.
SqliteStatement &SqliteConnection::prepare(const std::string &sql)
{
    auto it = m_cache.find(sql);
    if (it == m_cache.end())
        it = m_cache.emplace(sql, std::make_unique<SqliteStatement>(m_db, sql.c_str(), this)).first;
    else
        it->second->reset();
    // A statement prepared twice is listed twice, which is harmless: resetting it again does
    // nothing.
    m_inUse.push_back(it->second.get());
    return *it->second;
}

void SqliteConnection::releaseStatements()
{
    for (SqliteStatement *st : m_inUse)
        st->finishRead();
    m_inUse.clear();
}

void SqliteConnection::exec(const char *sql)
{
    char *err = nullptr;
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        // The message is copied before sqlite3_free() releases it.
        std::string msg = err ? err : sqlite3_errstr(rc);
        sqlite3_free(err);
        noteError(rc);
        throw DatabaseError(rc, msg + " (SQLite code " + std::to_string(rc) + ") in: " + sql);
    }
}

int SqliteConnection::userVersion()
{
    auto &st = prepare("PRAGMA user_version");
    int v = 0;
    if (st.step())
        v = static_cast<int>(st.int64(0));
    // The cached statement would otherwise stay on its row and hold a read open.
    st.reset();
    return v;
}

void SqliteConnection::setUserVersion(int version)
{
    exec(("PRAGMA user_version = " + std::to_string(version)).c_str());
}

void SqliteConnection::quickCheck()
{
    std::string answer;
    try {
        // main only: the search index is a file of its own that is rebuilt
        // when damaged; the library's damage is what matters here.
        auto &st = prepare("PRAGMA main.quick_check(1)");
        if (st.step())
            answer = st.text(0).toStdString();
        st.finishRead();
    } catch (const DatabaseError &e) {
        // Damage can surface as a failing statement as well as in the reported text. Other
        // failures, such as a busy file, say nothing about the content and pass through with the
        // flag untouched.
        if (!isDamageCode(e.code()))
            throw;
        m_damageSeen = false;
        throw LibraryDamagedError(e.code(), std::string("The library file is damaged: ") + e.what());
    }
    m_damageSeen = false;
    // SQLite's report spans lines; the error is shown and logged as one.
    std::replace(answer.begin(), answer.end(), '\n', ' ');
    // An answer that never came is empty and counts as damage too.
    if (answer != "ok")
        throw LibraryDamagedError(SQLITE_CORRUPT, "The library file is damaged: " + answer);
}

void SqliteConnection::rollbackQuietly() noexcept
{
    // SQLite ends the transaction itself after some errors, such as a full disk; autocommit is
    // then back on and there is nothing to roll back. The raw call is used because exec() throws,
    // which would terminate the program from a noexcept function.
    if (!sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}
