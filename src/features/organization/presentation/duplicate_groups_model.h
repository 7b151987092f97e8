#pragma once

#include "features/organization/domain/duplicate_group.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The cards of the duplicates screen, one per group in report order. A new
// report is applied as a minimal change by group identity (its key and its
// link ids in order), so a card whose group is unchanged stays where it is
// with its scroll position and focus, and only changed cards are redrawn.
//
// Roles: identity, key, count, otherCount, host (of the oldest link, read
// left to right), faviconPath (of the oldest link), keeperId, and copies: one
// map per link, oldest first, with id, title, url, categoryName (empty when
// the category cannot be found), categoryId, isFavorite, createdMs and link (the link map
// that the link actions take).
class DuplicateGroupsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the duplicates screen's controller")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        IdentityRole = Qt::UserRole + 1,
        KeyRole,
        CountRole,
        OtherCountRole,
        HostRole,
        FaviconPathRole,
        KeeperIdRole,
        CopiesRole,
    };

    struct Card {
        QString identity;
        DuplicateGroup group;
        QString keeperId;
        friend bool operator==(const Card &, const Card &) = default;
    };

    explicit DuplicateGroupsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return rowCount(); }
    // The key and the ids in order: what stays the same while a group is unchanged.
    static QString identityOf(const DuplicateGroup &group);

    // Replaces the cards, keeping the rows of unchanged ones.
    void setCards(const QList<Card> &cards, const QHash<QString, QString> &categoryNames);
    void setKeeper(const QString &identity, const QString &keeperId);
    // The card with this identity, or null.
    const Card *card(const QString &identity) const;
    Q_INVOKABLE int indexOf(const QString &identity) const;

signals:
    void countChanged();

private:
    QList<Card> m_cards;
    QHash<QString, QString> m_categoryNames;
};
