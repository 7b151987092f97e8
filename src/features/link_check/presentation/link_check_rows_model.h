#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The links of the last check that are not fine, grouped (broken, moved,
// unreachable) for the screen's sections, with the rows the user selected.
class LinkCheckRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by LinkCheckController")
public:
    struct Row {
        QString linkId;
        QString title;
        QString url;
        // "broken", "moved", "unreachable"
        QString group;
        // Why it is in its group (a reason name) and the HTTP status, if any.
        QString reason;
        int status = 0;
        QString newUrl;
    };
    enum Roles {
        LinkIdRole = Qt::UserRole + 1,
        TitleRole,
        UrlRole,
        GroupRole,
        ReasonRole,
        StatusRole,
        NewUrlRole,
        SelectedRole,
    };

    explicit LinkCheckRowsModel(QObject *parent = nullptr) : QAbstractListModel(parent) { }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setRows(QList<Row> rows);
    const QList<Row> &rows() const { return m_rows; }
    const Row *row(const QString &linkId) const;

    bool isSelected(const QString &linkId) const { return m_selected.contains(linkId); }
    void setSelected(const QString &linkId, bool selected);
    void clearSelection();
    // The selected rows, in the shown order.
    QList<Row> selectedRows() const;

private:
    QList<Row> m_rows;
    QSet<QString> m_selected;
};
