#pragma once

#include "features/categories/data/category_repository.h"
#include "features/dashboard/domain/library_stats.h"
#include "features/links/data/link_repository.h"

#include <QObject>
#include <exception>
#include <optional>

// Live library statistics from the three live counts. Nothing is delivered
// until every count has delivered a value; then each new value of any count
// gives new statistics. A failed count is passed on. Destroying this object
// lets the three count queries stop when nobody else watches them.
class LibraryStatsQuery : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY updated)
    Q_PROPERTY(qint64 categories READ categories NOTIFY updated)
    Q_PROPERTY(qint64 links READ links NOTIFY updated)
    Q_PROPERTY(qint64 favorites READ favorites NOTIFY updated)
public:
    LibraryStatsQuery(CategoryRepository &categories, LinkRepository &links, QObject *parent = nullptr);

    const std::optional<LibraryStats> &value() const { return m_value; }
    std::exception_ptr error() const { return m_error; }
    bool hasValue() const { return m_value.has_value(); }
    qint64 categories() const { return m_value ? m_value->categories : 0; }
    qint64 links() const { return m_value ? m_value->links : 0; }
    qint64 favorites() const { return m_value ? m_value->favorites : 0; }

signals:
    void updated();

private:
    void combine();

    LiveCategoryCount m_categoryCount;
    LiveCount m_linkCount;
    LiveCount m_favoriteCount;
    std::optional<LibraryStats> m_value;
    std::exception_ptr m_error;
};
