/*
 * Presents one SearchResults value as a flat list of headers, categories and links. No row objects
 * are stored: rowCount() and data() work the layout out from the two list sizes, with locate() as
 * the one mapping from a row number to a list entry. setShown() replaces the value and tells the
 * view either of rows added at the end or of a full reset. Category counts come from a separate
 * map set by setCounts(), whose updates refresh the category rows alone.
 */
#include "features/search/presentation/search_result_rows_model.h"

#include "features/categories/application/category_counts_map.h"
#include "features/links/presentation/link_variant_map.h"

#include <algorithm>

SearchResultRowsModel::SearchResultRowsModel(QObject *parent) : QAbstractListModel(parent) { }

int SearchResultRowsModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent means a row of this flat list, which has no children.
    if (parent.isValid())
        return 0;
    const qsizetype c = m_shown.categories.size();
    const qsizetype l = m_shown.links.size();
    // A group with entries takes one extra row for its header, an empty group takes none: 2
    // categories and 3 links give 3 + 4 = 7 rows.
    return static_cast<int>((c ? c + 1 : 0) + (l ? l + 1 : 0));
}

// Takes the category block off the row number before looking at the links. With 2 categories and 3
// links, row 2 is category 1; row 5 becomes 5 - 3 = 2 and is link 1. Rows outside the list give
// Kind::None, so callers need no range check of their own.
std::pair<SearchResultRowsModel::Kind, qsizetype> SearchResultRowsModel::locate(int row) const
{
    if (row < 0)
        return {Kind::None, 0};
    qsizetype r = row;
    const qsizetype c = m_shown.categories.size();
    if (c) {
        if (r == 0)
            return {Kind::CategoriesHeader, 0};
        if (r <= c)
            return {Kind::Category, r - 1};
        r -= c + 1;
    }
    const qsizetype l = m_shown.links.size();
    if (l) {
        if (r == 0)
            return {Kind::LinksHeader, 0};
        if (r <= l)
            return {Kind::Link, r - 1};
    }
    return {Kind::None, 0};
}

QString SearchResultRowsModel::positionOf(qsizetype index, qsizetype size)
{
    // Tested first, because a single entry is at index 0 and at the last index at once.
    if (size == 1)
        return QStringLiteral("only");
    if (index == 0)
        return QStringLiteral("first");
    if (index == size - 1)
        return QStringLiteral("last");
    return QStringLiteral("middle");
}

QString SearchResultRowsModel::kindAt(int row) const
{
    switch (locate(row).first) {
    case Kind::CategoriesHeader:
        return QStringLiteral("categoriesHeader");
    case Kind::Category:
        return QStringLiteral("category");
    case Kind::LinksHeader:
        return QStringLiteral("linksHeader");
    case Kind::Link:
        return QStringLiteral("link");
    case Kind::None:
        break;
    }
    return {};
}

int SearchResultRowsModel::nextSelectable(int from, int step) const
{
    const int n = rowCount();
    // Only the sign of step counts, and 0 goes forward. Starting at -1 with step 1 therefore tests
    // row 0 first, and starting at the row count with step -1 tests the last row first. Headers
    // are passed over: with 2 categories and 3 links, the row after 2 is 4.
    for (int r = from + (step < 0 ? -1 : 1); r >= 0 && r < n; r += (step < 0 ? -1 : 1)) {
        const Kind kind = locate(r).first;
        if (kind == Kind::Category || kind == Kind::Link)
            return r;
    }
    return -1;
}

QVariant SearchResultRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const auto [kind, i] = locate(index.row());
    if (kind == Kind::None)
        return {};
    if (role == KindRole)
        return kindAt(index.row());
    if (kind == Kind::Category) {
        const Category &c = m_shown.categories.at(i);
        switch (role) {
        case RecordIdRole:
            return c.id;
        case PositionRole:
            return positionOf(i, m_shown.categories.size());
        case CategoryRole:
            return QVariantMap{{QStringLiteral("id"), c.id},
                               {QStringLiteral("name"), c.name},
                               {QStringLiteral("iconKey"), c.iconKey.value_or(QString())},
                               {QStringLiteral("colorHex"), c.colorHex.value_or(QString())},
                               {QStringLiteral("pinned"), c.isPinned()},
                               {QStringLiteral("parentId"), c.parentId.value_or(QString())}};
        case CountsKnownRole:
        case LinksRole:
        case SubsRole: {
            // The counts are looked up on each request and not kept here. Without a map, or
            // without an entry for this category, countsKnown is false and both numbers read 0, so
            // a view needs countsKnown to tell a real 0 from an unknown one.
            const std::optional<CategoryCounts> counts = m_counts ? m_counts->countsFor(c.id) : std::nullopt;
            if (role == CountsKnownRole)
                return counts.has_value();
            if (!counts)
                return 0;
            return static_cast<int>(role == LinksRole ? counts->links : counts->subs);
        }
        default:
            return {};
        }
    }
    if (kind == Kind::Link) {
        const Link &l = m_shown.links.at(i);
        switch (role) {
        case RecordIdRole:
            return l.id;
        case PositionRole:
            return positionOf(i, m_shown.links.size());
        case LinkRole:
            return LinkVariantMap::fromLink(l);
        default:
            break;
        }
    }
    // What a row of another kind has none of.
    switch (role) {
    // Headers get fixed ids, so recordId is filled for them too.
    case RecordIdRole:
        return kind == Kind::CategoriesHeader ? QStringLiteral("header:categories")
               : kind == Kind::LinksHeader    ? QStringLiteral("header:links")
                                              : QString();
    case PositionRole:
        return QString();
    case CountsKnownRole:
        return false;
    case LinksRole:
    case SubsRole:
        return 0;
    default:
        return {};
    }
}

QHash<int, QByteArray> SearchResultRowsModel::roleNames() const
{
    return {{KindRole, "kind"},         {RecordIdRole, "recordId"},       {PositionRole, "position"},
            {LinkRole, "link"},         {CategoryRole, "category"},       {CountsKnownRole, "countsKnown"},
            {LinksRole, "links"},       {SubsRole, "subs"}};
}

void SearchResultRowsModel::setShown(SearchResults shown)
{
    const int before = rowCount();
    // The rest of an answer after its first rows: the rows shown stay where
    // they are (and the list keeps its place), the new ones are added below.
    const qsizetype had = m_shown.links.size();
    // Rows are appended only if the old links are an unchanged start of the new ones and the
    // categories are equal. There must also have been a link before: otherwise the "Links" header
    // would be new as well, and the range below would be one row short.
    if (had && shown.links.size() > had && shown.categories == m_shown.categories
        && std::equal(m_shown.links.cbegin(), m_shown.links.cend(), shown.links.cbegin())) {
        // With 2 categories and links growing from 3 to 5, before is 7 and the new rows are 7 and
        // 8. Row 6 held the last link.
        const int firstNew = before;
        const int lastNew = before + static_cast<int>(shown.links.size() - had) - 1;
        beginInsertRows(QModelIndex(), firstNew, lastNew);
        m_shown = std::move(shown);
        endInsertRows();
        // The former last link is now in the middle.
        emit dataChanged(index(firstNew - 1), index(firstNew - 1), {PositionRole});
        emit countChanged();
        emit shownChanged();
        return;
    }
    // In all other cases, also when the same value is set again, the view starts afresh. The count
    // is announced only if it differs, shownChanged each time.
    beginResetModel();
    m_shown = std::move(shown);
    endResetModel();
    if (rowCount() != before)
        emit countChanged();
    emit shownChanged();
}

QStringList SearchResultRowsModel::linkIds() const
{
    QStringList ids;
    ids.reserve(m_shown.links.size());
    for (const Link &l : m_shown.links)
        ids.append(l.id);
    return ids;
}

void SearchResultRowsModel::setCounts(CategoryCountsMap *counts)
{
    if (counts == m_counts)
        return;
    // The former map must no longer report into this model once another one, or none, is in use.
    disconnect(m_countsConnection);
    m_counts = counts;
    if (counts) {
        m_countsConnection = connect(counts, &CategoryCountsMap::updated, this, [this] {
            if (const qsizetype c = m_shown.categories.size())
                emit dataChanged(index(1), index(static_cast<int>(c)), {CountsKnownRole, LinksRole, SubsRole});
        });
    }
    // Category rows start at 1, below their header, so the last one is at row c. Without
    // categories there is no such range to announce.
    if (!m_shown.categories.isEmpty())
        emit dataChanged(index(1), index(static_cast<int>(m_shown.categories.size())),
                         {CountsKnownRole, LinksRole, SubsRole});
}
