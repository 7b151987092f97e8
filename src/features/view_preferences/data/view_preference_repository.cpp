/*
 * Reads and writes the view_preferences table, which holds one text value for each pair of view
 * key and preference key. The Sync functions run SQL on a connection they are given; the
 * coroutines wrap such work in jobs for m_db, and writes also name the table they touch.
 */
#include "features/view_preferences/data/view_preference_repository.h"

// Without ORDER BY the order of the entries is unspecified.
QList<ViewPreferenceEntry> ViewPreferenceRepositorySqlite::getAllSync(SqliteConnection &c)
{
    auto &st = c.prepare("SELECT view_key, pref_key, value FROM view_preferences");
    QList<ViewPreferenceEntry> out;
    while (st.step())
        out.append({st.text(0), st.text(1), st.text(2)});
    return out;
}

void ViewPreferenceRepositorySqlite::upsertSync(SqliteConnection &c, const ViewPreferenceEntry &e)
{
    // The conflict clause relies on a unique key over both columns. Storing "sort" twice for one
    // view leaves one row with the second value.
    c.prepare("INSERT INTO view_preferences (view_key, pref_key, value) VALUES (?1, ?2, ?3) "
              "ON CONFLICT (view_key, pref_key) DO UPDATE SET value = excluded.value")
        .bind(1, e.viewKey)
        .bind(2, e.prefKey)
        .bind(3, e.value)
        .exec();
}

QCoro::Task<QList<ViewPreferenceEntry>> ViewPreferenceRepositorySqlite::getAll()
{
    auto job = [](SqliteConnection &c) { return getAllSync(c); };
    co_return co_await m_db.read(std::move(job));
}

QCoro::Task<> ViewPreferenceRepositorySqlite::set(QString viewKey, QString prefKey, QString value)
{
    ViewPreferenceEntry e{viewKey, prefKey, value};
    auto job = [e](SqliteConnection &c) { upsertSync(c, e); };
    co_await m_db.write(tables(DbTable::ViewPreferences), std::move(job));
}

// Removing a pair that has no row is no error; the statement then deletes nothing.
QCoro::Task<> ViewPreferenceRepositorySqlite::remove(QString viewKey, QString prefKey)
{
    auto job = [viewKey, prefKey](SqliteConnection &c) {
        c.prepare("DELETE FROM view_preferences WHERE view_key = ?1 AND pref_key = ?2")
            .bind(1, viewKey)
            .bind(2, prefKey)
            .exec();
    };
    co_await m_db.write(tables(DbTable::ViewPreferences), std::move(job));
}

QCoro::Task<> ViewPreferenceRepositorySqlite::removeForView(QString viewKey)
{
    // Keys are compared whole: "category:ab" never removes "category:abc".
    auto job = [viewKey](SqliteConnection &c) {
        c.prepare("DELETE FROM view_preferences WHERE view_key = ?1").bind(1, viewKey).exec();
    };
    co_await m_db.write(tables(DbTable::ViewPreferences), std::move(job));
}

QCoro::Task<> ViewPreferenceRepositorySqlite::upsertAll(QList<ViewPreferenceEntry> entries)
{
    // An empty list starts no write at all.
    if (entries.isEmpty())
        co_return;
    auto job = [entries](SqliteConnection &c) {
        // The whole list goes in one job, in order, so of two entries with the same keys the later
        // one wins.
        for (const auto &e : entries)
            upsertSync(c, e);
    };
    co_await m_db.write(tables(DbTable::ViewPreferences), std::move(job));
}

// Removes the entries of all views, which then follow the defaults once the preferences are loaded
// again.
QCoro::Task<> ViewPreferenceRepositorySqlite::clear()
{
    auto job = [](SqliteConnection &c) { c.prepare("DELETE FROM view_preferences").exec(); };
    co_await m_db.write(tables(DbTable::ViewPreferences), std::move(job));
}
