/*
 * Groups the rows of a source model into lines of m_columns cells and turns the source's signals
 * into changes of whole lines. The line count is kept in m_lines rather than computed on request,
 * so rowCount changes only between the begin and end calls in setSource, setColumns and sync.
 * Cells are not stored: data reads them from the source through cellsOf.
 */
#include "core/models/card_lines_model.h"

#include <algorithm>

CardLinesModel::CardLinesModel(QObject *parent) : QAbstractListModel(parent) {}

void CardLinesModel::setSource(QAbstractItemModel *source)
{
    if (source == m_source)
        return;
    // Otherwise the former source would go on calling sync on a list that no longer shows it.
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    beginResetModel();
    m_source = source;
    m_lines = lineCount();
    endResetModel();
    if (m_source) {
        auto *s = m_source.data();
        // m_columns is read when the signal arrives, so setColumns need not connect again.
        const auto fromRow = [this](int first) { sync(first / m_columns); };
        m_connections << connect(s, &QAbstractItemModel::rowsInserted, this,
                                 [fromRow](const QModelIndex &, int first, int) { fromRow(first); });
        m_connections << connect(s, &QAbstractItemModel::rowsRemoved, this,
                                 [fromRow](const QModelIndex &, int first, int) { fromRow(first); });
        m_connections << connect(s, &QAbstractItemModel::rowsMoved, this,
                                 [fromRow](const QModelIndex &, int start, int end, const QModelIndex &, int row) {
                                     fromRow(std::min(start, row));
                                     Q_UNUSED(end)
                                 });
        m_connections << connect(s, &QAbstractItemModel::dataChanged, this,
                                 [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                                     const int first = topLeft.row() / m_columns;
                                     const int last = std::min(bottomRight.row() / m_columns, m_lines - 1);
                                     if (first <= last)
                                         emit dataChanged(index(first), index(last), {CellsRole});
                                 });
        m_connections << connect(s, &QAbstractItemModel::modelReset, this, [this] { sync(0); });
        m_connections << connect(s, &QAbstractItemModel::layoutChanged, this, [this] { sync(0); });
    }
    emit sourceChanged();
    emit countChanged();
}

void CardLinesModel::setColumns(int columns)
{
    // At least one, since m_columns is used as a divisor.
    columns = std::max(1, columns);
    if (columns == m_columns)
        return;
    // Every line changes its items: a reset is no dearer than the changes.
    beginResetModel();
    m_columns = columns;
    m_lines = lineCount();
    endResetModel();
    emit columnsChanged();
    emit countChanged();
}

int CardLinesModel::sourceCount() const
{
    return m_source ? m_source->rowCount() : 0;
}

int CardLinesModel::lineCount() const
{
    // Rounds up to count a part-filled last line: 7 items in 3 columns give 9 / 3 = 3 lines, and
    // no items give 2 / 3 = 0.
    return (sourceCount() + m_columns - 1) / m_columns;
}

void CardLinesModel::sync(int fromLine)
{
    const int lines = lineCount();
    const int before = m_lines;
    if (lines > m_lines) {
        beginInsertRows(QModelIndex(), m_lines, lines - 1);
        m_lines = lines;
        endInsertRows();
    } else if (lines < m_lines) {
        beginRemoveRows(QModelIndex(), lines, m_lines - 1);
        m_lines = lines;
        endRemoveRows();
    }
    // A change at one row shifts every item after it by one cell.
    fromLine = std::max(0, fromLine);
    if (fromLine < m_lines)
        emit dataChanged(index(fromLine), index(m_lines - 1), {CellsRole});
    if (m_lines != before)
        emit countChanged();
}

int CardLinesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_lines;
}

QHash<int, QByteArray> CardLinesModel::roleNames() const
{
    return {{FirstIndexRole, "firstIndex"}, {CellsRole, "cells"}};
}

int CardLinesModel::lineOf(int index) const
{
    // The range is tested before dividing, since -1 / 3 is 0 in C++ and would name the first line.
    return index >= 0 && index < sourceCount() ? index / m_columns : -1;
}

QVariantList CardLinesModel::cellsOf(int line) const
{
    QVariantList cells;
    if (!m_source || line < 0 || line >= m_lines)
        return cells;
    const QHash<int, QByteArray> names = m_source->roleNames();
    const int first = line * m_columns;
    // The last line may be short: 7 items in 3 columns leave it row 6 alone.
    const int last = std::min(first + m_columns, sourceCount());
    for (int row = first; row < last; ++row) {
        const QModelIndex at = m_source->index(row, 0);
        QVariantMap cell;
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            cell.insert(QString::fromUtf8(it.value()), m_source->data(at, it.key()));
        // Inserted last, so it replaces a source role also named "index".
        cell.insert(QStringLiteral("index"), row);
        cells.append(cell);
    }
    return cells;
}

QVariant CardLinesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines)
        return {};
    switch (role) {
    case FirstIndexRole: return index.row() * m_columns;
    case CellsRole: return cellsOf(index.row());
    default: return {};
    }
}
