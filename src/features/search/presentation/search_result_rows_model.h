#pragma once

#include "features/search/domain/search_results.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class CategoryCountsMap;

// The rows of the search results as the list draws them: the "Categories"
// header and the category rows, then the "Links" header and the link rows,
// each part only when it has rows. A row's fields are made when the view
// asks for them, so a result of 100,000 links is shown without first
// turning every link into a row.
//
// Roles: kind ("categoriesHeader", "category", "linksHeader", "link"),
// recordId, position (the row's place in its group), link (a link map),
// category (a category map), countsKnown, links, subs (a category's counts).
class SearchResultRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the search screen's controller")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The ids of the links shown, in their order: what Ctrl+A selects.
    Q_PROPERTY(QStringList linkIds READ linkIds NOTIFY shownChanged)
public:
    enum Role {
        KindRole = Qt::UserRole + 1,
        RecordIdRole,
        PositionRole,
        LinkRole,
        CategoryRole,
        CountsKnownRole,
        LinksRole,
        SubsRole,
    };

    explicit SearchResultRowsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return rowCount(); }
    // The lists shown, in this order; replaces every row.
    void setShown(SearchResults shown);
    const SearchResults &shown() const { return m_shown; }
    QStringList linkIds() const;
    // Where category rows take their counts from (none: counts unknown).
    void setCounts(CategoryCountsMap *counts);

    Q_INVOKABLE QString kindAt(int row) const;
    // The nearest row after (step 1) or before (step -1) `from` that is a
    // category or a link; -1 when there is none.
    Q_INVOKABLE int nextSelectable(int from, int step) const;

signals:
    void countChanged();
    void shownChanged();

private:
    enum class Kind { CategoriesHeader, Category, LinksHeader, Link, None };
    // The kind of a row and its index within its list.
    std::pair<Kind, qsizetype> locate(int row) const;
    static QString positionOf(qsizetype index, qsizetype size);

    SearchResults m_shown;
    QPointer<CategoryCountsMap> m_counts;
    QMetaObject::Connection m_countsConnection;
};
