/*
 * Shows the trashed categories and links as one flat list, each non-empty section led by a header
 * row. A delivery goes through setItems(), which stores the lists and builds entries pointing into
 * them, and then apply(), which turns the difference from the shown rows into removals, insertions
 * and updates so that views keep their place. Rows are matched by id, so ids must be unique across
 * both sections and the headers. If the kept rows changed order, the model is reset instead.
 */
#include "features/trash/presentation/trash_rows_model.h"

#include "core/models/row_runs.h"

#include <QSet>

#include <utility>

namespace {
// Headers carry fixed ids so that the comparison in apply() treats them like other rows and keeps
// them across deliveries.
const QString categoriesHeaderId = QStringLiteral("header:categories");
const QString linksHeaderId = QStringLiteral("header:links");

QString positionOf(qsizetype index, qsizetype size)
{
    // Must come first: a single row is both first and last, and the next test would call it
    // "first".
    if (size == 1)
        return QStringLiteral("only");
    if (index == 0)
        return QStringLiteral("first");
    if (index == size - 1)
        return QStringLiteral("last");
    return QStringLiteral("middle");
}

const QString &idOf(const TrashedItem &item)
{
    // Record ids are UUIDs: a category and a link never share one, and the
    // row keeps a shared copy rather than a new string.
    return item.isCategory() ? item.category()->id : item.link()->id;
}
} // namespace

TrashRowsModel::TrashRowsModel(QObject *parent) : QAbstractListModel(parent) { }

int TrashRowsModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has no children, so a valid parent has zero rows.
    return parent.isValid() ? 0 : count();
}

QHash<int, QByteArray> TrashRowsModel::roleNames() const
{
    return {{KindRole, "kind"},
            {RecordIdRole, "recordId"},
            {PositionRole, "position"},
            {NameRole, "name"},
            {IconKeyRole, "iconKey"},
            {ColorHexRole, "colorHex"},
            {FaviconPathRole, "faviconPath"},
            {DaysLeftRole, "daysLeft"},
            {DeletesOnRole, "deletesOnMs"}};
}

QString TrashRowsModel::kindAt(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    switch (m_rows.at(row).kind) {
    case Kind::CategoriesHeader:
        return QStringLiteral("categoriesHeader");
    case Kind::Category:
        return QStringLiteral("category");
    case Kind::LinksHeader:
        return QStringLiteral("linksHeader");
    case Kind::Link:
        return QStringLiteral("link");
    }
    return {};
}

int TrashRowsModel::indexOfId(const QString &recordId) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        const Entry &e = m_rows.at(i);
        // Headers have an id but no item, so searching for a header's id gives -1.
        if (e.item && e.id == recordId)
            return i;
    }
    return -1;
}

QVariant TrashRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const Entry &e = m_rows.at(index.row());
    // Kind and position exist for headers as well, so they are answered before headers and items
    // part ways.
    if (role == KindRole)
        return kindAt(index.row());
    if (role == PositionRole)
        return e.position;
    if (!e.item) {
        // A header has none of an item's fields.
        switch (role) {
        case DaysLeftRole:
            return 0;
        case DeletesOnRole:
            // A double, like the value an item gives, so the role keeps one type in all rows.
            return 0.0;
        case RecordIdRole:
            return e.id;
        case NameRole:
        case IconKeyRole:
        case ColorHexRole:
        case FaviconPathRole:
            return QString();
        default:
            return {};
        }
    }
    const TrashedItem &item = *e.item;
    switch (role) {
    case RecordIdRole:
        return item.isCategory() ? item.category()->id : item.link()->id;
    case NameRole:
        return item.isCategory() ? item.category()->name : item.link()->title;
    case IconKeyRole:
        return item.isCategory() ? item.category()->iconKey.value_or(QString()) : QString();
    case ColorHexRole:
        return item.isCategory() ? item.category()->colorHex.value_or(QString()) : QString();
    case FaviconPathRole:
        return item.isCategory() ? QString() : item.link()->faviconPath.value_or(QString());
    case DaysLeftRole:
        return item.daysLeft;
    case DeletesOnRole:
        // QML numbers are doubles, and a double holds a millisecond count of this size exactly.
        return static_cast<double>(item.deletesOn.millis());
    default:
        return {};
    }
}

QList<TrashRowsModel::Entry> TrashRowsModel::entriesOf(const QList<TrashedItem> &categories,
                                                       const QList<TrashedItem> &links)
{
    QList<Entry> out;
    // One extra place for each header: 3 categories and no links reserve 4.
    out.reserve((categories.isEmpty() ? 0 : categories.size() + 1) + (links.isEmpty() ? 0 : links.size() + 1));
    const auto section = [&out](Kind header, const QString &headerId, Kind kind, const QList<TrashedItem> &items) {
        // An empty section gets no header either.
        if (items.isEmpty())
            return;
        out.append(Entry{header, headerId, nullptr, QString()});
        // Entries keep the address of the list's element, not a copy, so the list passed in must
        // outlive them unchanged. The position counts within the section, without the header.
        for (qsizetype i = 0; i < items.size(); ++i)
            out.append(Entry{kind, idOf(items.at(i)), &items.at(i), positionOf(i, items.size())});
    };
    section(Kind::CategoriesHeader, categoriesHeaderId, Kind::Category, categories);
    section(Kind::LinksHeader, linksHeaderId, Kind::Link, links);
    return out;
}

void TrashRowsModel::setItems(QList<TrashedItem> categories, QList<TrashedItem> links)
{
    // The old lists stay alive until every row points into the new ones.
    const QList<TrashedItem> oldCategories = std::exchange(m_categories, std::move(categories));
    const QList<TrashedItem> oldLinks = std::exchange(m_links, std::move(links));
    // Built only now that the members hold the new lists, since the entries must point into those.
    // Until apply() has replaced the shown entries, they still point into the old lists kept
    // above.
    apply(entriesOf(std::as_const(m_categories), std::as_const(m_links)));
}

void TrashRowsModel::apply(QList<Entry> next)
{
    const int before = count();

    // The first delivery: every row goes in at once.
    if (m_rows.isEmpty()) {
        if (next.isEmpty())
            return;
        // Qt expects the last index inclusive, hence the minus one; an empty delivery has already
        // returned.
        beginInsertRows(QModelIndex(), 0, static_cast<int>(next.size()) - 1);
        m_rows = std::move(next);
        endInsertRows();
        emit countChanged();
        return;
    }

    // 1. Rows that are gone, in contiguous runs from the end so indexes stay valid.
    if (!m_rows.isEmpty()) {
        QSet<QString> nextIds;
        nextIds.reserve(next.size());
        for (const Entry &e : next)
            nextIds.insert(e.id);
        // Headers are in the id set too, so a section that became empty loses its header along
        // with its rows.
        removeRunsMissingFrom(
            static_cast<int>(m_rows.size()), [this](int i) { return m_rows.at(i).id; }, nextIds,
            [this](int first, int last) {
                beginRemoveRows(QModelIndex(), first, last);
                // Both ends are inclusive: rows 2 to 4 are 3 rows.
                m_rows.remove(first, last - first + 1);
                endRemoveRows();
            });
    }

    // 2. Both lists are ordered by deletion time, which never changes while
    // a record stays in the trash, so the rows left keep their order. Should
    // they not (the store's order of equal times changed), the rows are
    // replaced as a whole rather than moved one by one.
    {
        QSet<QString> kept;
        kept.reserve(m_rows.size());
        for (const Entry &e : std::as_const(m_rows))
            kept.insert(e.id);
        // Counts the shown rows met so far in the new order. With A, B shown and A, N, B
        // delivered, N is skipped as new and k reaches 2. With B, A delivered, B meets A at k = 0
        // and the order counts as broken.
        qsizetype k = 0;
        bool inOrder = true;
        for (const Entry &e : std::as_const(next)) {
            if (!kept.contains(e.id))
                continue;
            if (k >= m_rows.size() || m_rows.at(k).id != e.id) {
                inOrder = false;
                break;
            }
            ++k;
        }
        if (!inOrder) {
            beginResetModel();
            m_rows = std::move(next);
            endResetModel();
            ++m_resets;
            // A reset may leave the number of rows as it was, and then countChanged stays silent.
            if (count() != before)
                emit countChanged();
            return;
        }
    }

    // 3. Walk the new order: a row already shown is updated in place; a run
    // of new rows goes in with one insertion.
    for (int i = 0; i < next.size(); ++i) {
        if (i < m_rows.size() && m_rows.at(i).id == next.at(i).id) {
            // Compared before the entry is overwritten. The overwrite happens even for equal
            // content, because the old entry points into a list that is freed when setItems()
            // returns.
            const bool same = m_rows.at(i).sameContent(next.at(i));
            m_rows[i] = next.at(i);
            if (!same)
                emit dataChanged(index(i), index(i));
            continue;
        }
        // The next row already shown, where the run of new rows has to end. Past the end of the
        // shown rows it is null, and the rest of the delivery goes in as one run.
        const QString stop = i < m_rows.size() ? m_rows.at(i).id : QString();
        int last = i;
        // With A, D shown and A, B, C, D delivered, i = 1 stops at D and last becomes 2, so rows 1
        // and 2 go in together.
        while (last + 1 < next.size() && (stop.isNull() || next.at(last + 1).id != stop))
            ++last;
        beginInsertRows(QModelIndex(), i, last);
        // Makes room with blank entries, which are filled before endInsertRows() lets views read
        // them.
        m_rows.insert(i, last - i + 1, Entry());
        for (int k = i; k <= last; ++k)
            m_rows[k] = next.at(k);
        endInsertRows();
        // The loop's own increment then goes on with the row after the run.
        i = last;
    }

    // Compared with the count from before the removals, so one row removed and one added emit
    // nothing.
    if (count() != before)
        emit countChanged();
}
