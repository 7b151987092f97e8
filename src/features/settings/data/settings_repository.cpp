/*
 * Keeps settings as key and value rows in the settings_entries table. The asynchronous methods
 * wrap their SQL in a job that the database runs with a connection, as a read or as a write naming
 * the Settings table. set and getAll share their SQL with the static Sync functions, which work on
 * a connection the caller already has.
 */
#include "features/settings/data/settings_repository.h"

SettingsMap SettingsRepositorySqlite::getAllSync(SqliteConnection &c)
{
    auto &st = c.prepare("SELECT key, value FROM settings_entries");
    SettingsMap out;
    while (st.step())
        out.insert(st.text(0), st.text(1));
    return out;
}

void SettingsRepositorySqlite::setSync(SqliteConnection &c, const QString &key, const QString &value)
{
    // An existing key has its value replaced, so a key never has two rows.
    c.prepare("INSERT INTO settings_entries (key, value) VALUES (?1, ?2) "
              "ON CONFLICT (key) DO UPDATE SET value = excluded.value")
        .bind(1, key)
        .bind(2, value)
        .exec();
}

QCoro::Task<std::optional<QString>> SettingsRepositorySqlite::get(QString key)
{
    // The key is captured by value, so the job does not depend on the caller's string.
    auto job = [key](SqliteConnection &c) -> std::optional<QString> {
        auto &st = c.prepare("SELECT value FROM settings_entries WHERE key = ?1");
        st.bind(1, key);
        // No row gives nullopt, which callers can tell from a stored empty text.
        if (!st.step())
            return std::nullopt;
        return st.text(0);
    };
    co_return co_await m_db.read(std::move(job));
}

QCoro::Task<> SettingsRepositorySqlite::set(QString key, QString value)
{
    auto job = [key, value](SqliteConnection &c) { setSync(c, key, value); };
    co_await m_db.write(tables(DbTable::Settings), std::move(job));
}

QCoro::Task<SettingsMap> SettingsRepositorySqlite::getAll()
{
    auto job = [](SqliteConnection &c) { return getAllSync(c); };
    co_return co_await m_db.read(std::move(job));
}

QCoro::Task<> SettingsRepositorySqlite::clear()
{
    auto job = [](SqliteConnection &c) { c.prepare("DELETE FROM settings_entries").exec(); };
    co_await m_db.write(tables(DbTable::Settings), std::move(job));
}
