/*
 * Turns rows of the categories table into Category values and writes such values back. Both
 * directions go by position, so a query read here must select its fields in the order of the
 * `columns` list.
 */
#include "features/categories/data/category_rows.h"

#include "core/database/record_table.h"
#include "core/utils/outside_values.h"

Category CategoryRows::read(const SqliteStatement &st)
{
    Category c;
    c.id = st.text(0);
    // Result columns count from 0 but bound parameters from 1: parent_id is column 1 here and ?2
    // in upsert. A new column has to be added in both places and in `columns`.
    c.parentId = st.optText(1);
    c.name = st.text(2);
    c.iconKey = st.optText(3);
    c.colorHex = st.optText(4);
    c.createdAt = st.instant(5);
    c.updatedAt = st.instant(6);
    c.deletedAt = st.optInstant(7);
    c.lastOpenedAt = st.optInstant(8);
    // A count written by another program may be anything the column holds.
    c.openCount = clampOpenCount(st.int64(9));
    c.pinnedAt = st.optInstant(10);
    return c;
}

QList<Category> CategoryRows::readAll(SqliteStatement &st)
{
    return RecordTable::readAll<Category>(st, &read);
}

void CategoryRows::upsert(SqliteConnection &db, const Category &c)
{
    // On a known id the existing row is updated in place, every column but the id being
    // overwritten. INSERT OR REPLACE would delete the row first, which can set off foreign key
    // actions.
    auto &st = db.prepare(
        "INSERT INTO categories (id, parent_id, name, icon_key, color_hex, created_at, updated_at, deleted_at, "
        "last_opened_at, open_count, pinned_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11) "
        "ON CONFLICT (id) DO UPDATE SET parent_id = excluded.parent_id, name = excluded.name, "
        "icon_key = excluded.icon_key, color_hex = excluded.color_hex, created_at = excluded.created_at, "
        "updated_at = excluded.updated_at, deleted_at = excluded.deleted_at, "
        "last_opened_at = excluded.last_opened_at, open_count = excluded.open_count, pinned_at = excluded.pinned_at");
    st.bind(1, c.id)
        .bind(2, c.parentId)
        .bind(3, c.name)
        .bind(4, c.iconKey)
        .bind(5, c.colorHex)
        .bind(6, c.createdAt)
        .bind(7, c.updatedAt)
        .bind(8, c.deletedAt)
        .bind(9, c.lastOpenedAt)
        .bind(10, c.openCount)
        .bind(11, c.pinnedAt);
    st.exec();
}
