#include "core/models/observed_list_model.h"

#include "core/models/row_runs.h"

#include <QSet>

namespace {
// Beyond this many rows out of place moving rows one by one costs more than
// it saves; the view is rebuilt instead.
constexpr int kMaxMoves = 400;
} // namespace

ObservedListModel::ObservedListModel(const QList<QByteArray> &roleNames, QObject *parent)
    : QAbstractListModel(parent), m_roleNames(roleNames)
{
}

ObservedListModel::~ObservedListModel()
{
    disconnect(m_connection);
}

int ObservedListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ObservedListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    if (role == Qt::UserRole)
        return row.id;
    const int i = role - Qt::UserRole - 1;
    if (i < 0 || i >= row.values.size())
        return {};
    return row.values.at(i);
}

QHash<int, QByteArray> ObservedListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    names.insert(Qt::UserRole, "recordId");
    for (int i = 0; i < m_roleNames.size(); ++i)
        names.insert(Qt::UserRole + 1 + i, m_roleNames.at(i));
    return names;
}

int ObservedListModel::indexOfId(const QString &id) const
{
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows.at(i).id == id)
            return i;
    return -1;
}

void ObservedListModel::setRows(QList<Row> next)
{
    const int oldCount = count();
    const bool wasLoaded = m_loaded;
    m_loaded = true;

    // The first rows of an empty list go in with one insertion, as the walk
    // below would insert them, without its sets of ids.
    if (m_rows.isEmpty()) {
        if (!next.isEmpty()) {
            beginInsertRows(QModelIndex(), 0, static_cast<int>(next.size()) - 1);
            m_rows = std::move(next);
            endInsertRows();
            emit countChanged();
        }
        if (!wasLoaded)
            emit loadedChanged();
        return;
    }

    QSet<QString> nextIds;
    nextIds.reserve(next.size());
    for (const Row &r : next)
        nextIds.insert(r.id);

    // 1. Removals, in contiguous runs from the end so indexes stay valid.
    removeRunsMissingFrom(
        static_cast<int>(m_rows.size()), [this](int i) { return m_rows.at(i).id; }, nextIds,
        [this](int first, int last) {
            beginRemoveRows(QModelIndex(), first, last);
            m_rows.remove(first, last - first + 1);
            endRemoveRows();
        });

    // 2. The rows that keep their relative order: the longest run of rows
    // whose old positions increase along the new order. Only the others
    // need to move, so one row that travels far is one move, not a shift of
    // every row it passes.
    QSet<QString> stable;
    {
        QHash<QString, int> position;
        position.reserve(m_rows.size());
        for (int i = 0; i < m_rows.size(); ++i)
            position.insert(m_rows.at(i).id, i);
        QList<int> sequence; // old positions, in the new order
        QList<QString> sequenceIds;
        for (const Row &r : next) {
            auto it = position.constFind(r.id);
            if (it == position.constEnd())
                continue;
            sequence.append(*it);
            sequenceIds.append(r.id);
        }
        // Patience sorting: tails[k] is the index in `sequence` ending the
        // best increasing run of length k + 1.
        QList<int> tails;
        QList<int> previous(sequence.size(), -1);
        for (int i = 0; i < sequence.size(); ++i) {
            int lo = 0, hi = static_cast<int>(tails.size());
            while (lo < hi) {
                const int mid = (lo + hi) / 2;
                if (sequence.at(tails.at(mid)) < sequence.at(i))
                    lo = mid + 1;
                else
                    hi = mid;
            }
            if (lo > 0)
                previous[i] = tails.at(lo - 1);
            if (lo == tails.size())
                tails.append(i);
            else
                tails[lo] = i;
        }
        for (int k = tails.isEmpty() ? -1 : tails.last(); k >= 0; k = previous.at(k))
            stable.insert(sequenceIds.at(k));
        const qsizetype displaced = sequence.size() - stable.size();
        // Too many rows out of place (a new sort order, a big import): moving
        // them one by one costs more than it saves; the view is rebuilt.
        if (displaced > kMaxMoves) {
            beginResetModel();
            m_rows = std::move(next);
            endResetModel();
            if (count() != oldCount)
                emit countChanged();
            if (!wasLoaded)
                emit loadedChanged();
            return;
        }
    }

    // 3. Walk the new order: keep, move or insert each row, then update it.
    // A row out of order that stands in the way is parked at the end until
    // its turn comes, so the rows that keep their order never move.
    QSet<QString> existing;
    existing.reserve(m_rows.size());
    for (const Row &r : m_rows)
        existing.insert(r.id);
    QSet<QString> parked;
    for (int i = 0; i < next.size(); ++i) {
        const Row &want = next.at(i);
        while (i < m_rows.size() && m_rows.at(i).id != want.id && !stable.contains(m_rows.at(i).id)
               && !parked.contains(m_rows.at(i).id) && existing.contains(want.id)) {
            const int last = static_cast<int>(m_rows.size()) - 1;
            if (i == last)
                break;
            parked.insert(m_rows.at(i).id);
            beginMoveRows(QModelIndex(), i, i, QModelIndex(), last + 1);
            m_rows.move(i, last);
            endMoveRows();
        }
        if (i < m_rows.size() && m_rows.at(i).id == want.id) {
            if (m_rows.at(i).values != want.values) {
                m_rows[i].values = want.values;
                emit dataChanged(index(i), index(i));
            }
            continue;
        }
        int from = -1;
        for (int j = i + 1; j < m_rows.size(); ++j) {
            if (m_rows.at(j).id == want.id) {
                from = j;
                break;
            }
        }
        if (from >= 0) {
            beginMoveRows(QModelIndex(), from, from, QModelIndex(), i);
            m_rows.move(from, i);
            endMoveRows();
            if (m_rows.at(i).values != want.values) {
                m_rows[i].values = want.values;
                emit dataChanged(index(i), index(i));
            }
            continue;
        }
        // A run of new rows goes in with one insertion.
        int last = i;
        while (last + 1 < next.size() && !existing.contains(next.at(last + 1).id))
            ++last;
        beginInsertRows(QModelIndex(), i, last);
        for (int k = i; k <= last; ++k)
            m_rows.insert(k, next.at(k));
        endInsertRows();
        i = last;
    }

    if (count() != oldCount)
        emit countChanged();
    if (!wasLoaded)
        emit loadedChanged();
}
