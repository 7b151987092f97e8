/*
 * Defines the storage interface for categories that services and views are written against. Task
 * methods deliver one result when awaited, whereas watch methods return at once with a shared live
 * query that delivers again as the data changes.
 */
#pragma once

#include "core/database/app_database.h"
#include "features/categories/domain/category.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <memory>
#include <optional>

using CategoryList = QList<Category>;
using LiveCategories = std::shared_ptr<LiveQuery<CategoryList>>;
using LiveCategory = std::shared_ptr<LiveQuery<std::optional<Category>>>;
using LiveCategoryCount = std::shared_ptr<LiveQuery<qint64>>;
using LiveChildCounts = std::shared_ptr<LiveQuery<QHash<QString, qint64>>>;

// The only way the rest of the application reads and writes the categories
// table. It knows nothing of links and applies no rules.
class CategoryRepository {
public:
    virtual ~CategoryRepository() = default;

    virtual QCoro::Task<CategoryList> all(bool includeDeleted = false) = 0;
    virtual QCoro::Task<CategoryList> childrenOf(QString parentId, bool includeDeleted = false) = 0;
    // An empty parentId asks for the top level, which childrenOf cannot express because it takes a
    // plain id.
    virtual LiveCategories watchChildrenOf(const std::optional<QString> &parentId) = 0;
    virtual LiveCategory watchById(const QString &id) = 0;
    virtual QCoro::Task<std::optional<Category>> findById(QString id) = 0;
    virtual QCoro::Task<CategoryList> trashed() = 0;
    virtual LiveCategories watchTrashed() = 0;
    // Categories whose name contains `query`, as LinkRepository::search().
    virtual QCoro::Task<CategoryList> search(QString query, bool letterVariants) = 0;
    // Keyed by parent id. The SQLite implementation gives a parent without live children no entry,
    // so a reader must take a missing key as zero.
    virtual LiveChildCounts watchChildCounts() = 0;
    virtual LiveCategories watchRecentlyOpened(int limit) = 0;
    virtual LiveCategoryCount watchActiveCount() = 0;
    virtual QCoro::Task<std::optional<Instant>> latestUpdatedAt() = 0;
    // Stores the record as given; callers such as CategoryService check names, parents and cycles
    // beforehand.
    virtual QCoro::Task<> upsert(Category category) = 0;
    virtual QCoro::Task<> upsertAll(CategoryList categories) = 0;
    virtual QCoro::Task<> deletePermanently(QString id) = 0;
    virtual QCoro::Task<> deleteAll() = 0;
};
