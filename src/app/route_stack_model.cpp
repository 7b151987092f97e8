/*
 * Keeps a stack of routes as a list model, with row 0 at the bottom and the last row on top. The
 * changing methods wrap each edit of the list in the matching begin and end calls, and report a
 * new count only once the rows are consistent again. An entry's key is its identity and decides
 * which rows survive a replacement.
 */
#include "app/route_stack_model.h"

RouteStackModel::RouteStackModel(QObject *parent) : QAbstractListModel(parent) {}

int RouteStackModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant RouteStackModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const Entry &e = m_entries.at(index.row());
    switch (role) {
    case LocationRole:
        return e.match.location;
    case NameRole:
        return e.match.name;
    case ParamsRole:
        return e.match.params;
    case ExtraRole:
        return e.extra;
    case KeyRole:
        return e.key;
    default:
        return {};
    }
}

QHash<int, QByteArray> RouteStackModel::roleNames() const
{
    return {{LocationRole, "location"}, {NameRole, "name"}, {ParamsRole, "params"}, {ExtraRole, "extra"},
            {KeyRole, "key"}};
}

void RouteStackModel::setEntries(const QList<Entry> &entries)
{
    // Keys 1, 2, 3 replaced by 1, 4 give common = 1: rows 1 to 2 are removed, then row 1 is
    // inserted. Only keys are compared, so a kept row holds its old match and extra.
    qsizetype common = 0;
    while (common < m_entries.size() && common < entries.size() && m_entries[common].key == entries[common].key)
        ++common;
    const int before = count();
    if (common < m_entries.size()) {
        beginRemoveRows({}, static_cast<int>(common), count() - 1);
        m_entries.resize(common);
        endRemoveRows();
    }
    if (common < entries.size()) {
        beginInsertRows({}, static_cast<int>(common), static_cast<int>(entries.size()) - 1);
        for (qsizetype i = common; i < entries.size(); ++i)
            m_entries.append(entries[i]);
        endInsertRows();
    }
    // Swapping the top for another entry changes rows but not the count, so no signal is sent
    // then.
    if (count() != before)
        emit countChanged();
}

void RouteStackModel::push(const Entry &entry)
{
    beginInsertRows({}, count(), count());
    m_entries.append(entry);
    endInsertRows();
    emit countChanged();
}

bool RouteStackModel::pop()
{
    if (m_entries.isEmpty())
        return false;
    beginRemoveRows({}, count() - 1, count() - 1);
    m_entries.removeLast();
    endRemoveRows();
    emit countChanged();
    return true;
}

void RouteStackModel::truncate(int size)
{
    // This only shrinks the stack. The size is also the first row removed, so it must not be
    // negative; 0 empties the stack.
    if (size >= count())
        return;
    beginRemoveRows({}, size, count() - 1);
    m_entries.resize(size);
    endRemoveRows();
    emit countChanged();
}

QString RouteStackModel::locationAt(int row) const
{
    return row >= 0 && row < count() ? m_entries[row].match.location : QString();
}

QString RouteStackModel::nameAt(int row) const
{
    return row >= 0 && row < count() ? m_entries[row].match.name : QString();
}
