/*
 * Presents duplicate groups as list rows and moves from one report to the next by removing,
 * inserting and changing rows instead of resetting the model. Rows are matched by the identity
 * string that the caller puts into each card. setCards does the matching, and setKeeper changes a
 * single row between reports. Category names are kept beside the cards and looked up when the
 * copies are read, so a change of names alone must redraw rows too.
 */
#include "features/organization/presentation/duplicate_groups_model.h"

#include "core/utils/url_helpers.h"
#include "features/links/presentation/link_variant_map.h"

#include <QSet>
#include <QVariantMap>

DuplicateGroupsModel::DuplicateGroupsModel(QObject *parent) : QAbstractListModel(parent) { }

int DuplicateGroupsModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_cards.size());
}

QHash<int, QByteArray> DuplicateGroupsModel::roleNames() const
{
    return {
        {IdentityRole, "identity"}, {KeyRole, "key"},
        {CountRole, "count"},       {OtherCountRole, "otherCount"},
        {HostRole, "host"},         {FaviconPathRole, "faviconPath"},
        {KeeperIdRole, "keeperId"}, {CopiesRole, "copies"},
    };
}

// Key k with links a and b gives k, a and b joined by the separator. The same links in the order
// b, a give a different identity, so a reordered group counts as a new card.
QString DuplicateGroupsModel::identityOf(const DuplicateGroup &group)
{
    // A unit separator cannot occur in a normalised address or an id.
    QString identity = group.key;
    for (const Link &link : group.links)
        identity += QChar(0x1F) + link.id;
    return identity;
}

QVariant DuplicateGroupsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_cards.size())
        return {};
    const Card &card = m_cards.at(index.row());
    const DuplicateGroup &group = card.group;
    switch (role) {
    case IdentityRole:
        return card.identity;
    case KeyRole:
        return group.key;
    case CountRole:
        return group.count();
    case OtherCountRole:
        return group.count() - 1;
    case HostRole:
        // A left-to-right mark first, so an address keeps its order in Arabic.
        return group.links.isEmpty() ? QString() : QStringLiteral("\u200E") + unicodeHost(linkHost(group.links.first().url));
    case FaviconPathRole:
        return group.links.isEmpty() ? QString() : group.links.first().faviconPath.value_or(QString());
    case KeeperIdRole:
        return card.keeperId;
    case CopiesRole: {
        QVariantList copies;
        copies.reserve(group.links.size());
        for (const Link &link : group.links) {
            // The creation time goes out as a double, the number type of QML, which holds whole
            // milliseconds exactly up to 2^53.
            copies.append(QVariantMap{
                {QStringLiteral("id"), link.id},
                {QStringLiteral("title"), link.title},
                {QStringLiteral("url"), link.url},
                {QStringLiteral("categoryId"), link.categoryId},
                {QStringLiteral("categoryName"), m_categoryNames.value(link.categoryId)},
                {QStringLiteral("isFavorite"), link.isFavorite},
                {QStringLiteral("createdMs"), static_cast<double>(link.createdAt.millis())},
                {QStringLiteral("link"), LinkVariantMap::fromLink(link)},
            });
        }
        return copies;
    }
    default:
        return {};
    }
}

void DuplicateGroupsModel::setCards(const QList<Card> &cards, const QHash<QString, QString> &categoryNames)
{
    const int before = count();
    // Compared before the names are overwritten; afterwards the two would be equal and rows with
    // old names would not be redrawn.
    const bool namesChanged = categoryNames != m_categoryNames;
    m_categoryNames = categoryNames;
    // The first report arrives as one insertion, not one per card.
    if (m_cards.isEmpty()) {
        if (!cards.isEmpty()) {
            // The last row is inclusive: three cards are announced as rows 0 to 2.
            beginInsertRows({}, 0, static_cast<int>(cards.size() - 1));
            m_cards = cards;
            endInsertRows();
            emit countChanged();
        }
        return;
    }

    QSet<QString> kept;
    for (const Card &card : cards)
        kept.insert(card.identity);
    // Runs backwards so that a removal does not shift the rows still to be visited.
    for (qsizetype i = m_cards.size() - 1; i >= 0; --i) {
        if (kept.contains(m_cards.at(i).identity))
            continue;
        beginRemoveRows({}, static_cast<int>(i), static_cast<int>(i));
        m_cards.removeAt(i);
        endRemoveRows();
    }
    // Every remaining row is in the new list; walk it and insert what is
    // missing before the rows that come later. A row met out of order is left
    // behind and removed with the tail.
    for (qsizetype i = 0; i < cards.size(); ++i) {
        const Card &wanted = cards.at(i);
        // Going from A B C to C A, B is already removed and A C remain. Row 0 wants C but holds A,
        // so C is inserted, giving C A C. Row 1 matches A, and the old C at row 2 goes with the
        // tail.
        if (i < m_cards.size() && m_cards.at(i).identity == wanted.identity) {
            if (!(m_cards.at(i) == wanted) || namesChanged) {
                m_cards[i] = wanted;
                // No roles are named, so views read the whole row again.
                emit dataChanged(index(static_cast<int>(i)), index(static_cast<int>(i)));
            }
            continue;
        }
        // Rows before i already match the new list, so i is at most the current size and a valid
        // place to insert.
        beginInsertRows({}, static_cast<int>(i), static_cast<int>(i));
        m_cards.insert(i, wanted);
        endInsertRows();
    }
    if (m_cards.size() > cards.size()) {
        beginRemoveRows({}, static_cast<int>(cards.size()), static_cast<int>(m_cards.size() - 1));
        m_cards.remove(cards.size(), m_cards.size() - cards.size());
        endRemoveRows();
    }
    if (count() != before)
        emit countChanged();
}

void DuplicateGroupsModel::setKeeper(const QString &identity, const QString &keeperId)
{
    const int row = indexOf(identity);
    if (row < 0 || m_cards.at(row).keeperId == keeperId)
        return;
    m_cards[row].keeperId = keeperId;
    // Naming the one role spares views from rebuilding the copies list.
    emit dataChanged(index(row), index(row), {KeeperIdRole});
}

// The pointer reaches into m_cards and holds only until the cards next change, so copy out what is
// needed before anything that may lead to setCards or setKeeper.
const DuplicateGroupsModel::Card *DuplicateGroupsModel::card(const QString &identity) const
{
    const int row = indexOf(identity);
    return row < 0 ? nullptr : &m_cards.at(row);
}

int DuplicateGroupsModel::indexOf(const QString &identity) const
{
    for (qsizetype i = 0; i < m_cards.size(); ++i)
        if (m_cards.at(i).identity == identity)
            return static_cast<int>(i);
    return -1;
}
