#pragma once

#include "core/database/app_database.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QVariant>

#include <functional>
#include <memory>

// A list model for QML over an observed query. Every delivery carries the
// complete new list; the model applies it as a minimal change by record id
// (rows removed, moved, inserted, changed), so views keep their scroll
// position, focus and selection across refreshes.
class ObservedListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
public:
    struct Row {
        QString id;
        QVariantList values; // one per role, in roleNames order
        friend bool operator==(const Row &, const Row &) = default;
    };

    // The first role is always "recordId"; `roleNames` name the values.
    explicit ObservedListModel(const QList<QByteArray> &roleNames, QObject *parent = nullptr);
    ~ObservedListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(m_rows.size()); }
    bool loaded() const { return m_loaded; }
    const QList<Row> &rows() const { return m_rows; }
    Q_INVOKABLE int indexOfId(const QString &id) const;

    // Applies a complete new list as the smallest change it can find.
    void setRows(QList<Row> rows);

    // Follows an observed list, converting each record to a row.
    template <class T, class F>
    void follow(std::shared_ptr<LiveQuery<QList<T>>> live, F toRow)
    {
        disconnect(m_connection);
        m_keepAlive = live;
        auto apply = [this, weak = std::weak_ptr<LiveQuery<QList<T>>>(live), toRow] {
            auto l = weak.lock();
            if (!l || !l->value())
                return;
            QList<Row> rows;
            rows.reserve(l->value()->size());
            for (const T &item : *l->value())
                rows.append(toRow(item));
            setRows(std::move(rows));
        };
        m_connection = connect(live.get(), &LiveQueryBase::updated, this, apply);
        if (live->hasValue())
            apply();
    }

signals:
    void countChanged();
    void loadedChanged();

private:
    QList<QByteArray> m_roleNames;
    QList<Row> m_rows;
    bool m_loaded = false;
    std::shared_ptr<void> m_keepAlive;
    QMetaObject::Connection m_connection;
};
