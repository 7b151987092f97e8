/*
 * Converts between rows of the links table and Link values, purely by column position. Reading
 * relies on statements that select LinkRows::columns in order, and writing binds the same fields
 * in that order. A refresh can pass its last result, so that unchanged rows reuse the links
 * already in memory and only new or changed rows are built again.
 */
#include "features/links/data/link_rows.h"

#include "core/database/record_table.h"
#include "core/utils/outside_values.h"

#include <QHash>

// Indexes start at 0 while bind parameters start at 1: deleted_at is column 13 here and ?14 in
// upsert. A new or moved column must be changed in the column list, here, in sameRow and in upsert
// together.
Link LinkRows::read(const SqliteStatement &st)
{
    Link l;
    l.id = st.text(0);
    l.categoryId = st.text(1);
    l.title = st.text(2);
    l.url = st.text(3);
    l.description = st.optText(4);
    l.websiteName = st.optText(5);
    l.faviconUrl = st.optText(6);
    l.faviconPath = st.optText(7);
    l.isFavorite = st.int64(8) != 0;
    l.createdAt = st.instant(9);
    l.updatedAt = st.instant(10);
    l.lastOpenedAt = st.optInstant(11);
    // A count written by another program may be anything the column holds.
    l.openCount = clampOpenCount(st.int64(12));
    l.deletedAt = st.optInstant(13);
    return l;
}

QList<Link> LinkRows::readAll(SqliteStatement &st)
{
    return RecordTable::readAll<Link>(st, &read);
}

namespace {

// Compares raw column values, so a stored favorite flag of 2 or an open count that read would
// clamp never matches; such a row is simply read afresh. The integers come first because they are
// cheap to compare.
bool sameRow(const SqliteStatement &st, const Link &l)
{
    // The id has been compared already.
    return st.int64(12) == l.openCount && st.int64(8) == (l.isFavorite ? 1 : 0)
        && st.textEquals(2, l.title) && st.textEquals(3, l.url) && st.textEquals(1, l.categoryId)
        && st.optTextEquals(4, l.description) && st.optTextEquals(5, l.websiteName)
        && st.optTextEquals(6, l.faviconUrl) && st.optTextEquals(7, l.faviconPath)
        && st.instant(10) == l.updatedAt && st.instant(9) == l.createdAt
        && st.optInstant(11) == l.lastOpenedAt && st.optInstant(13) == l.deletedAt;
}

} // namespace

QList<Link> LinkRows::readAll(SqliteStatement &st, const QList<Link> *previous)
{
    if (!previous || previous->isEmpty())
        return readAll(st);
    const QList<Link> &before = *previous;
    QList<Link> out;
    out.reserve(before.size() + 1);
    // Rows mostly come back in the same order: follow `before` with a
    // cursor, and look a row up by id only where the order changed.
    qsizetype cursor = 0;
    // The keys are views into the ids held by `before`, which must stay unchanged while the index
    // is in use.
    QHash<QStringView, qsizetype> index;
    auto lookUp = [&](const QString &id) -> qsizetype {
        if (index.isEmpty()) {
            index.reserve(before.size());
            for (qsizetype i = 0; i < before.size(); ++i)
                index.insert(QStringView(before.at(i).id), i);
        }
        // An id that was not in the previous result gives -1.
        return index.value(QStringView(id), -1);
    };
    while (st.step()) {
        qsizetype at = -1;
        if (cursor < before.size() && st.textEquals(0, before.at(cursor).id)) {
            at = cursor;
        } else {
            at = lookUp(st.text(0));
        }
        if (at >= 0) {
            // The cursor moves on even if the row's content changed, so the next row still matches
            // directly. With A, B, C before and A, X, B, C now, X is not found and leaves the
            // cursor at 1, where B then matches.
            cursor = at + 1;
            if (sameRow(st, before.at(at))) {
                out.append(before.at(at));
                continue;
            }
        }
        out.append(read(st));
    }
    return out;
}

void LinkRows::upsert(SqliteConnection &db, const Link &l)
{
    // A conflict updates the existing row in place, and every column except the id takes the new
    // value, created_at included.
    auto &st = db.prepare(
        "INSERT INTO links (id, category_id, title, url, description, website_name, favicon_url, favicon_path, "
        "is_favorite, created_at, updated_at, last_opened_at, open_count, deleted_at) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14) "
        "ON CONFLICT (id) DO UPDATE SET category_id = excluded.category_id, title = excluded.title, "
        "url = excluded.url, description = excluded.description, website_name = excluded.website_name, "
        "favicon_url = excluded.favicon_url, favicon_path = excluded.favicon_path, "
        "is_favorite = excluded.is_favorite, created_at = excluded.created_at, updated_at = excluded.updated_at, "
        "last_opened_at = excluded.last_opened_at, open_count = excluded.open_count, "
        "deleted_at = excluded.deleted_at");
    st.bind(1, l.id)
        .bind(2, l.categoryId)
        .bind(3, l.title)
        .bind(4, l.url)
        .bind(5, l.description)
        .bind(6, l.websiteName)
        .bind(7, l.faviconUrl)
        .bind(8, l.faviconPath)
        .bind(9, l.isFavorite)
        .bind(10, l.createdAt)
        .bind(11, l.updatedAt)
        .bind(12, l.lastOpenedAt)
        .bind(13, l.openCount)
        .bind(14, l.deletedAt);
    st.exec();
}

std::optional<Link> LinkRows::find(SqliteConnection &db, const QString &id)
{
    auto &st = db.prepare(std::string("SELECT ") + columns + " FROM links WHERE id = ?1");
    st.bind(1, id);
    std::optional<Link> found;
    if (st.step())
        found = read(st);
    // The link has been copied out by now; column values cannot be read after the reset.
    st.reset();
    return found;
}
