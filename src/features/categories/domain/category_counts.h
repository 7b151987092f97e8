#pragma once

#include <QHash>
#include <QString>

// Direct counts shown under a category: its active links and its active
// sub-categories (not totals over the subtree).
struct CategoryCounts {
    qint64 links = 0;
    qint64 subs = 0;

    QString toString() const
    {
        return QStringLiteral("CategoryCounts(links: %1, subs: %2)").arg(links).arg(subs);
    }
    friend bool operator==(const CategoryCounts &, const CategoryCounts &) = default;
};

using CategoryCountsById = QHash<QString, CategoryCounts>;
