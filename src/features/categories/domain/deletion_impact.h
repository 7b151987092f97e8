#pragma once

#include <QString>

// What deleting a category together with its contents would take along: its
// active descendants and the active links in it and in them.
struct DeletionImpact {
    qint64 subcategoryCount = 0;
    qint64 linkCount = 0;

    QString toString() const
    {
        return QStringLiteral("DeletionImpact(subcategoryCount: %1, linkCount: %2)")
            .arg(subcategoryCount)
            .arg(linkCount);
    }
    friend bool operator==(const DeletionImpact &, const DeletionImpact &) = default;
};
