/*
 * Places the database in the temporary folder and lets tests change or inspect the same file
 * through short-lived SQLite connections of their own. The fixtures fill in links and categories
 * with fixed times, so results do not depend on the clock.
 */
#include "support/temp_library.h"

#include <sqlite3.h>
#include <stdexcept>

TempLibrary::TempLibrary()
{
    const QString file = path();
    db = std::make_unique<AppDatabase>([file] { return file; });
}

void TempLibrary::rawExec(const QString &sql) const
{
    sqlite3 *h = nullptr;
    sqlite3_open(path().toUtf8().constData(), &h);
    char *err = nullptr;
    const int rc = sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, &err);
    // Copied before sqlite3_free() releases the text. The throw waits until the connection is
    // closed.
    std::string msg = err ? err : "";
    sqlite3_free(err);
    sqlite3_close(h);
    if (rc != SQLITE_OK)
        throw std::runtime_error(msg);
}

QString TempLibrary::rawScalar(const QString &sql) const
{
    sqlite3 *h = nullptr;
    // Opened read-only, so a statement that writes changes nothing and yields an empty result.
    sqlite3_open_v2(path().toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *st = nullptr;
    QString out;
    if (sqlite3_prepare_v2(h, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
        const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
        // Only the first column of the first row is used. SQL NULL, no row and failing SQL all
        // give a null string.
        out = t ? QString::fromUtf8(t) : QString();
    }
    sqlite3_finalize(st);
    sqlite3_close(h);
    return out;
}

Link Fixtures::link(const QString &id, const QString &categoryId, const QString &title, const QString &url)
{
    Link l;
    l.id = id;
    l.categoryId = categoryId;
    l.title = title;
    // The id becomes the last part of the default URL, so links with different ids get different
    // URLs.
    l.url = url.isEmpty() ? QStringLiteral("https://example.com/") + id : url;
    l.createdAt = Instant::fromUtc(2024, 5, 1, 12, 0, 0);
    l.updatedAt = l.createdAt;
    return l;
}

Category Fixtures::category(const QString &id, const std::optional<QString> &parentId, const QString &name)
{
    Category c;
    c.id = id;
    c.parentId = parentId;
    c.name = name;
    c.createdAt = Instant::fromUtc(2024, 5, 1, 12, 0, 0);
    c.updatedAt = c.createdAt;
    return c;
}
