/*
 * Declares the settings store as an abstract interface, which the theme and language controllers
 * depend on, and its SQLite implementation.
 */
#pragma once

#include "core/database/app_database.h"

#include <QCoroTask>
#include <QHash>
#include <QString>
#include <optional>

using SettingsMap = QHash<QString, QString>;

// Application-wide settings: text values under text keys.
class SettingsRepository {
public:
    virtual ~SettingsRepository() = default;
    // Gives nullopt when the key has no stored value.
    virtual QCoro::Task<std::optional<QString>> get(QString key) = 0;
    virtual QCoro::Task<> set(QString key, QString value) = 0;
    virtual QCoro::Task<SettingsMap> getAll() = 0;
    virtual QCoro::Task<> clear() = 0;
};

class SettingsRepositorySqlite final : public SettingsRepository {
public:
    explicit SettingsRepositorySqlite(AppDatabase &db) : m_db(db) {}
    QCoro::Task<std::optional<QString>> get(QString key) override;
    QCoro::Task<> set(QString key, QString value) override;
    QCoro::Task<SettingsMap> getAll() override;
    QCoro::Task<> clear() override;

    // These two run directly on the given connection, without going through m_db.
    static SettingsMap getAllSync(SqliteConnection &c);
    static void setSync(SqliteConnection &c, const QString &key, const QString &value);

private:
    // Not owned; the database must outlive this repository.
    AppDatabase &m_db;
};
