#include "features/links/data/link_rows.h"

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
    l.openCount = st.int64(12);
    l.deletedAt = st.optInstant(13);
    return l;
}

QList<Link> LinkRows::readAll(SqliteStatement &st)
{
    QList<Link> out;
    while (st.step())
        out.append(read(st));
    return out;
}

void LinkRows::upsert(SqliteConnection &db, const Link &l)
{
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
