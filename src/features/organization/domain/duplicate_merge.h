#pragma once

#include "features/links/domain/link.h"

#include <QList>
#include <QSet>
#include <QString>
#include <optional>

// How copies of one address fold into the copy that stays. `copies` are the
// live copies oldest first (the keeper among them); the result is the
// keeper as it is stored after the merge:
// - favourite when any copy was;
// - the open counts added up, and the latest of the last-opened times;
// - description and website name of the keeper, or, where the keeper's is
//   blank, of the oldest copy that has one;
// - filed in `categoryId` when given, else where the keeper was;
// - stamped `now`.
// Title, address and icon stay the keeper's.
Link foldDuplicateCopies(const Link &keeper, const QList<Link> &copies, const std::optional<QString> &categoryId,
                         Instant now);

// The copy kept when the user chose none: the oldest (creation time, then id).
QString oldestCopyId(const QList<Link> &copies);

// What a merge changed, so that it can be taken back: the keeper's row as it
// was, and the rows of the copies that went to the trash as they were.
struct DuplicateMerge {
    Link keeperBefore;
    Link keeperAfter;
    QList<Link> trashedBefore;
    Instant mergedAt;

    bool isEmpty() const { return keeperBefore.id.isEmpty(); }
    QSet<QString> trashedIds() const;

    friend bool operator==(const DuplicateMerge &, const DuplicateMerge &) = default;
};
