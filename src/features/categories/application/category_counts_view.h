#pragma once

#include "features/categories/application/category_counts_map.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The counts of one category out of the shared map, for a list row. It
// signals only when this category's own counts change.
class CategoryCountsView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the category counts")
    Q_PROPERTY(bool available READ available NOTIFY countsChanged)
    Q_PROPERTY(qint64 links READ links NOTIFY countsChanged)
    Q_PROPERTY(qint64 subs READ subs NOTIFY countsChanged)
public:
    CategoryCountsView(CategoryCountsMap &map, QString categoryId, QObject *parent = nullptr);

    const QString &categoryId() const { return m_categoryId; }
    // Nothing until the merged map has arrived.
    const std::optional<CategoryCounts> &counts() const { return m_counts; }
    bool available() const { return m_counts.has_value(); }
    qint64 links() const { return m_counts ? m_counts->links : 0; }
    qint64 subs() const { return m_counts ? m_counts->subs : 0; }

signals:
    void countsChanged();

private:
    void refresh();

    QPointer<CategoryCountsMap> m_map;
    QString m_categoryId;
    std::optional<CategoryCounts> m_counts;
};
