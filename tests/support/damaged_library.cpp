/*
 * Builds a library file through the real repositories, then overwrites a page or the header with
 * noise directly in the file, past SQLite. Page numbers and sizes are asked of SQLite over short
 * read-only connections and turned into byte offsets.
 */
#include "support/damaged_library.h"

#include "core/database/app_database.h"
#include "features/categories/data/category_repository_sqlite.h"
#include "features/links/data/link_repository_sqlite.h"
#include "support/async_test.h"
#include "support/temp_library.h"

#include <QFile>
#include <QRandomGenerator>

#include <sqlite3.h>
#include <stdexcept>

namespace {
int pragmaInt(const QString &path, const char *pragma)
{
    sqlite3 *h = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *st = nullptr;
    int value = -1;
    if (sqlite3_prepare_v2(h, pragma, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        value = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(h);
    return value;
}

void overwrite(const QString &path, qint64 offset, qint64 size)
{
    QFile f(path);
    // ReadWrite keeps the other bytes; WriteOnly alone would truncate the file.
    if (!f.open(QIODevice::ReadWrite) || !f.seek(offset))
        throw std::runtime_error("cannot open the library to damage it");
    QByteArray garbage(size, '\0');
    // The fixed seed repeats the same noise on each run.
    QRandomGenerator rng(4711);
    for (char &c : garbage)
        c = static_cast<char>(rng.bounded(256));
    if (f.write(garbage) != size)
        throw std::runtime_error("cannot damage the library");
}
} // namespace

int DamagedLibrary::writeLibrary(const QString &path, int links)
{
    {
        AppDatabase db([path] { return path; });
        CategoryRepositorySqlite categories(db);
        LinkRepositorySqlite store(db);
        TestAsync::await(categories.upsert(Fixtures::category("c1", std::nullopt, "Reading")));
        LinkList rows;
        for (int i = 0; i < links; ++i) {
            Link l = Fixtures::link(QStringLiteral("l%1").arg(i, 4, 10, QChar(u'0')), "c1",
                                    QStringLiteral("Link %1").arg(i));
            // Long text spreads the rows over more pages. The letter cycles through a to z, so
            // link 27 gets b.
            l.description = QString(300, QChar(u'a' + i % 26));
            rows.append(l);
        }
        TestAsync::await(store.upsertAll(rows));
        db.close();
    }
    return pragmaInt(path, "PRAGMA page_count");
}

int DamagedLibrary::middleLeafPage(const QString &path, const QString &table)
{
    sqlite3 *h = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *st = nullptr;
    int page = -1;
    // Takes the middle leaf in page order: of 7 leaves, offset 3 picks the fourth. Without the
    // dbstat table the prepare fails and page stays -1.
    const char *sql = "SELECT pageno FROM dbstat WHERE name = ?1 AND pagetype = 'leaf' ORDER BY pageno "
                      "LIMIT 1 OFFSET (SELECT count(*) / 2 FROM dbstat WHERE name = ?1 AND pagetype = 'leaf')";
    if (sqlite3_prepare_v2(h, sql, -1, &st, nullptr) == SQLITE_OK) {
        const QByteArray name = table.toUtf8();
        sqlite3_bind_text(st, 1, name.constData(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW)
            page = sqlite3_column_int(st, 0);
    }
    sqlite3_finalize(st);
    sqlite3_close(h);
    // Page 1 holds the file header and the schema, so it never counts as a table's leaf.
    if (page <= 1)
        throw std::runtime_error("the table has no leaf page to damage");
    return page;
}

void DamagedLibrary::overwritePage(const QString &path, int page)
{
    const int pageSize = pragmaInt(path, "PRAGMA page_size");
    if (pageSize <= 0)
        throw std::runtime_error("not a library");
    // SQLite numbers pages from 1: with 4096-byte pages, page 3 starts at byte 8192.
    overwrite(path, qint64(page - 1) * pageSize, pageSize);
}

void DamagedLibrary::overwriteHeader(const QString &path)
{
    // The SQLite header is the first 100 bytes; the rest of page 1 stays intact.
    overwrite(path, 0, 100);
}

QByteArray DamagedLibrary::bytesOf(const QString &path)
{
    QFile f(path);
    // An unreadable file gives the same empty array as an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
