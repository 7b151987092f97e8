/*
 * Builds the SELECTs for rows outside the trash from the column lists kept beside the row readers,
 * and runs queries that give a single number.
 */
#include "cli/commands/library_reads.h"

#include "features/categories/data/category_rows.h"
#include "features/links/data/link_rows.h"

#include <string>

namespace LibraryReads {

QList<Category> activeCategories(SqliteConnection &c)
{
    auto &st = c.prepare(std::string("SELECT ") + CategoryRows::columns + " FROM categories WHERE deleted_at IS NULL");
    return CategoryRows::readAll(st);
}

QList<Link> activeLinks(SqliteConnection &c)
{
    auto &st = c.prepare(std::string("SELECT ") + LinkRows::columns + " FROM links WHERE deleted_at IS NULL");
    return LinkRows::readAll(st);
}

qint64 scalar(SqliteConnection &c, const char *sql)
{
    auto &st = c.prepare(sql);
    const qint64 v = st.step() ? st.int64(0) : 0;
    // The value is taken first, because a reset statement has no current row.
    st.reset();
    return v;
}

} // namespace LibraryReads
