#pragma once

#include "features/trash/domain/trashed_item.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The rows of the trash list as the view draws them: the "Categories"
// header and one row per trashed category, then the "Links" header and one
// row per trashed link, each part only when it has rows. A new delivery is
// applied as the smallest change by record id (rows removed, inserted,
// changed), so the list keeps its scroll position while items come and go.
// Texts are made by the view for the rows it draws, never for all rows.
//
// Roles: kind ("categoriesHeader", "category", "linksHeader", "link"),
// recordId, position (the row's place in its group: "first", "middle",
// "last", "only"), name (a category's name or a link's title), iconKey and
// colorHex (categories), faviconPath (links), daysLeft, deletesOnMs (the
// deletion instant in milliseconds since the epoch).
class TrashRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the trash screen's model")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        KindRole = Qt::UserRole + 1,
        RecordIdRole,
        PositionRole,
        NameRole,
        IconKeyRole,
        ColorHexRole,
        FaviconPathRole,
        DaysLeftRole,
        DeletesOnRole,
    };
    enum class Kind { CategoriesHeader, Category, LinksHeader, Link };

    explicit TrashRowsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(m_rows.size()); }
    // Both lists, each in the order shown. The rows keep the lists and
    // point into them, so a delivery of 20,000 items is not copied again.
    void setItems(QList<TrashedItem> categories, QList<TrashedItem> links);
    Q_INVOKABLE int indexOfId(const QString &recordId) const;
    Q_INVOKABLE QString kindAt(int row) const;
    // How many resets the rows took (a reset loses the scroll position).
    int resets() const { return m_resets; }

signals:
    void countChanged();

private:
    struct Entry {
        Kind kind = Kind::Category;
        QString id;
        // Into the kept lists; null for a header.
        const TrashedItem *item = nullptr;
        QString position;
        bool sameContent(const Entry &other) const
        {
            return position == other.position && (item == other.item || (item && other.item && *item == *other.item));
        }
    };
    static QList<Entry> entriesOf(const QList<TrashedItem> &categories, const QList<TrashedItem> &links);
    void apply(QList<Entry> next);

    QList<Entry> m_rows;
    QList<TrashedItem> m_categories;
    QList<TrashedItem> m_links;
    int m_resets = 0;
};
