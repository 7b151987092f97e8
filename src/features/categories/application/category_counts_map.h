#pragma once

#include "features/categories/data/category_repository.h"
#include "features/categories/domain/category_counts.h"
#include "features/links/data/link_repository.h"

#include <QObject>
#include <exception>
#include <optional>

// The live direct counts of every category: active links per category merged
// with active sub-categories per parent. One shared instance per run; it
// holds both subscriptions and drops them when destroyed.
class CategoryCountsMap : public QObject {
    Q_OBJECT
public:
    CategoryCountsMap(LinkRepository &links, CategoryRepository &categories, QObject *parent = nullptr);

    // Nothing until both sources have delivered at least once.
    const std::optional<CategoryCountsById> &value() const { return m_value; }
    // The last failure of either source; cleared by the next good merge.
    std::exception_ptr error() const { return m_error; }

    // The view for one category: nothing before the first merged map, then
    // its entry, or zero counts when it has none.
    std::optional<CategoryCounts> countsFor(const QString &categoryId) const;

signals:
    // A new merged map (or a failure) has arrived.
    void updated();

private:
    void merge();

    LiveCountMap m_linkCounts;
    LiveChildCounts m_childCounts;
    std::optional<CategoryCountsById> m_value;
    std::exception_ptr m_error;
};
