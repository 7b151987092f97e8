#pragma once

#include "app/route_table.h"

#include <QAbstractListModel>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// One stack of screens, bottom first. Changes are applied as a diff (the
// common bottom part stays), so the screens below the change keep their
// state in the views.
class RouteStackModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the router")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    struct Entry {
        quint64 key = 0;
        RouteMatch match;
        QVariant extra;
    };
    enum Role { LocationRole = Qt::UserRole + 1, NameRole, ParamsRole, ExtraRole, KeyRole };

    explicit RouteStackModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(m_entries.size()); }
    const QList<Entry> &entries() const { return m_entries; }
    const Entry *top() const { return m_entries.isEmpty() ? nullptr : &m_entries.constLast(); }

    // Replaces the stack: entries whose key matches the current bottom run
    // are kept, the rest removed and inserted.
    void setEntries(const QList<Entry> &entries);
    void push(const Entry &entry);
    bool pop();
    void truncate(int size);

    Q_INVOKABLE QString locationAt(int row) const;
    Q_INVOKABLE QString nameAt(int row) const;

signals:
    void countChanged();

private:
    QList<Entry> m_entries;
};
