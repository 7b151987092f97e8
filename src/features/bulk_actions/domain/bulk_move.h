#pragma once

#include <QHash>
#include <QString>
#include <optional>

// What a bulk move changed, so that it can be undone: each moved link's
// former category and each moved category's former parent (none for the
// top level).
struct BulkMove {
    QHash<QString, QString> links;
    QHash<QString, std::optional<QString>> categories;

    bool isEmpty() const { return links.isEmpty() && categories.isEmpty(); }
    int count() const { return static_cast<int>(links.size() + categories.size()); }

    friend bool operator==(const BulkMove &, const BulkMove &) = default;
};
