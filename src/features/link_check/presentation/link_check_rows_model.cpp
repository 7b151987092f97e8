/*
 * Serves a list of link rows to QML views and keeps the selection apart from them, as a set of
 * link ids that data() looks up for each row. setRows() swaps the whole list inside a model reset
 * and trims the selection to it, while setSelected() and clearSelection() change only the set and
 * announce that through dataChanged. Because the selection goes by id and not by position, it
 * survives a new list in which the rows have moved.
 */
#include "features/link_check/presentation/link_check_rows_model.h"

QVariant LinkCheckRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case LinkIdRole: return row.linkId;
    case TitleRole: return row.title;
    case UrlRole: return row.url;
    case GroupRole: return row.group;
    case ReasonRole: return row.reason;
    case StatusRole: return row.status;
    case NewUrlRole: return row.newUrl;
    case SelectedRole: return m_selected.contains(row.linkId);
    default: return {};
    }
}

QHash<int, QByteArray> LinkCheckRowsModel::roleNames() const
{
    return {{LinkIdRole, "linkId"}, {TitleRole, "title"},   {UrlRole, "url"},          {GroupRole, "group"},
            {ReasonRole, "reason"}, {StatusRole, "status"}, {NewUrlRole, "newUrl"}, {SelectedRole, "selected"}};
}

void LinkCheckRowsModel::setRows(QList<Row> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    // A selection only of rows still shown.
    QSet<QString> shown;
    for (const Row &row : std::as_const(m_rows))
        shown.insert(row.linkId);
    // Done before endResetModel(), because views read SelectedRole again as soon as the reset
    // ends.
    m_selected.intersect(shown);
    endResetModel();
}

// The pointer leads into m_rows and holds only until the next setRows(); an unknown id gives null.
const LinkCheckRowsModel::Row *LinkCheckRowsModel::row(const QString &linkId) const
{
    for (const Row &row : m_rows)
        if (row.linkId == linkId)
            return &row;
    return nullptr;
}

void LinkCheckRowsModel::setSelected(const QString &linkId, bool selected)
{
    // An id without a row is ignored, so the set never holds an id that is not shown.
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).linkId != linkId)
            continue;
        if (selected == m_selected.contains(linkId))
            return;
        if (selected)
            m_selected.insert(linkId);
        else
            m_selected.remove(linkId);
        const QModelIndex at = index(int(i));
        emit dataChanged(at, at, {SelectedRole});
        return;
    }
}

void LinkCheckRowsModel::clearSelection()
{
    if (m_selected.isEmpty())
        return;
    m_selected.clear();
    // The range includes both ends: three rows are announced as 0 to 2.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1), {SelectedRole});
}

QList<LinkCheckRowsModel::Row> LinkCheckRowsModel::selectedRows() const
{
    QList<Row> out;
    for (const Row &row : m_rows)
        if (m_selected.contains(row.linkId))
            out.append(row);
    return out;
}
