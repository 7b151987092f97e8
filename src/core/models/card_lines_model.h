#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The rows of a list model cut into lines of `columns` items, for a grid
// drawn as a ListView of lines: the view makes delegates only for the lines
// on screen, and each line reads its items from the source when it is made.
// Roles: firstIndex (the source row of the line's first item) and cells (a
// list of maps, one per item, keyed by the source's role names, with
// "index" added).
class CardLinesModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Roles { FirstIndexRole = Qt::UserRole + 1, CellsRole };

    explicit CardLinesModel(QObject *parent = nullptr);

    QAbstractItemModel *source() const { return m_source; }
    void setSource(QAbstractItemModel *source);
    int columns() const { return m_columns; }
    void setColumns(int columns);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The line that shows the source row `index` (-1 when out of range).
    Q_INVOKABLE int lineOf(int index) const;
    // The items of one line, as the cells role gives them.
    Q_INVOKABLE QVariantList cellsOf(int line) const;

signals:
    void sourceChanged();
    void columnsChanged();
    void countChanged();

private:
    int lineCount() const;
    int sourceCount() const;
    // Brings the number of lines in step with the source and marks the
    // lines from `fromLine` on as changed.
    void sync(int fromLine);

    QPointer<QAbstractItemModel> m_source;
    QList<QMetaObject::Connection> m_connections;
    int m_columns = 1;
    int m_lines = 0;
};
