#pragma once

#include <QSet>
#include <QString>

// What a bulk delete moved to the trash, so that it can be undone.
struct BulkDeletion {
    QSet<QString> categoryIds;
    QSet<QString> linkIds;

    bool isEmpty() const { return categoryIds.isEmpty() && linkIds.isEmpty(); }
    // The number the result message reports.
    int count() const { return static_cast<int>(categoryIds.size() + linkIds.size()); }

    friend bool operator==(const BulkDeletion &, const BulkDeletion &) = default;
};
