/*
 * Declares category storage on the shared database that m_db refers to. One-off reads and writes
 * come back as awaitable tasks, the watch methods return live results, and the static helpers are
 * handed a connection by their caller and return plain values without a task.
 */
#pragma once

#include "features/categories/data/category_repository.h"

// CategoryRepository over the shared library database.
class CategoryRepositorySqlite final : public CategoryRepository {
public:
    explicit CategoryRepositorySqlite(AppDatabase &db) : m_db(db) {}

    QCoro::Task<CategoryList> all(bool includeDeleted = false) override;
    // Tasks take their arguments by value: a coroutine that suspends would otherwise keep a
    // reference to a string its caller may already have destroyed.
    QCoro::Task<CategoryList> childrenOf(QString parentId, bool includeDeleted = false) override;
    LiveCategories watchChildrenOf(const std::optional<QString> &parentId) override;
    LiveCategory watchById(const QString &id) override;
    QCoro::Task<std::optional<Category>> findById(QString id) override;
    QCoro::Task<CategoryList> trashed() override;
    LiveCategories watchTrashed() override;
    QCoro::Task<CategoryList> search(QString query, bool letterVariants) override;
    LiveChildCounts watchChildCounts() override;
    LiveCategories watchRecentlyOpened(int limit) override;
    LiveCategoryCount watchActiveCount() override;
    QCoro::Task<std::optional<Instant>> latestUpdatedAt() override;
    QCoro::Task<> upsert(Category category) override;
    QCoro::Task<> upsertAll(CategoryList categories) override;
    QCoro::Task<> deletePermanently(QString id) override;
    QCoro::Task<> deleteAll() override;

    // Here parentId is required, so the top level can only be asked for through
    // shownChildrenOfSync.
    static CategoryList childrenOfSync(SqliteConnection &c, const QString &parentId, bool includeDeleted);
    // The live categories shown under `parentId` (none: the top level), by
    // name; see effectiveParents for where a broken parent chain puts one.
    static CategoryList shownChildrenOfSync(SqliteConnection &c, const std::optional<QString> &parentId);
    static std::optional<Category> findByIdSync(SqliteConnection &c, const QString &id);

private:
    // Not owned; the database must outlive this repository.
    AppDatabase &m_db;
};
