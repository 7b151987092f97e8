/*
 * Declares asynchronous storage for per-view preference texts: an abstract interface for callers
 * that should not depend on SQLite, and one implementation over AppDatabase. Its two static
 * helpers instead work synchronously on a connection that the caller supplies.
 */
#pragma once

#include "core/database/app_database.h"
#include "features/view_preferences/domain/view_preference_entry.h"

#include <QCoroTask>
#include <QList>

// Per-view choices (sort, grouping) under a view key and a preference key.
class ViewPreferenceRepository {
public:
    virtual ~ViewPreferenceRepository() = default;
    virtual QCoro::Task<QList<ViewPreferenceEntry>> getAll() = 0;
    // Strings are taken by value because a coroutine may suspend and outlive the caller's
    // arguments, which would leave a reference parameter dangling.
    virtual QCoro::Task<> set(QString viewKey, QString prefKey, QString value) = 0;
    virtual QCoro::Task<> remove(QString viewKey, QString prefKey) = 0;
    virtual QCoro::Task<> removeForView(QString viewKey) = 0;
    virtual QCoro::Task<> upsertAll(QList<ViewPreferenceEntry> entries) = 0;
    virtual QCoro::Task<> clear() = 0;
};

class ViewPreferenceRepositorySqlite final : public ViewPreferenceRepository {
public:
    explicit ViewPreferenceRepositorySqlite(AppDatabase &db) : m_db(db) {}
    QCoro::Task<QList<ViewPreferenceEntry>> getAll() override;
    QCoro::Task<> set(QString viewKey, QString prefKey, QString value) override;
    QCoro::Task<> remove(QString viewKey, QString prefKey) override;
    QCoro::Task<> removeForView(QString viewKey) override;
    QCoro::Task<> upsertAll(QList<ViewPreferenceEntry> entries) override;
    QCoro::Task<> clear() override;

    static QList<ViewPreferenceEntry> getAllSync(SqliteConnection &c);
    static void upsertSync(SqliteConnection &c, const ViewPreferenceEntry &e);

private:
    // Held by reference and not owned, so the database must outlive this repository.
    AppDatabase &m_db;
};
