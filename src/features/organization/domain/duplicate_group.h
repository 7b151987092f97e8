#pragma once

#include "features/links/domain/link.h"

#include <QList>
#include <QSet>
#include <QString>

// Links that point to the same address once normalised, oldest first
// (creation time, then id). Always at least two.
struct DuplicateGroup {
    QString key;
    QList<Link> links;

    int count() const { return static_cast<int>(links.size()); }

    // The copy proposed to keep: a favourite before others, then one with a
    // description that is not blank, then the oldest.
    QString suggestedKeeperId() const;
    // The ids of every link of the group except the keeper.
    QSet<QString> othersThan(const QString &keeperId) const;

    friend bool operator==(const DuplicateGroup &, const DuplicateGroup &) = default;
};
