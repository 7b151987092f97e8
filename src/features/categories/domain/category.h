/*
 * Holds one category as a value that is compared and copied as a whole. Its states come from
 * optional times instead of separate flags: a set deletedAt means trashed and a set pinnedAt means
 * pinned. The tree exists only through parentId, and nothing here checks that the parent exists or
 * that the links form no cycle.
 */
#pragma once

#include "core/utils/instant.h"

#include <QString>
#include <optional>

// One node of the category tree. An immutable value: change a copy with the
// with* helpers.
struct Category {
    QString id;
    std::optional<QString> parentId; // none at the top level
    QString name;
    std::optional<QString> iconKey;
    std::optional<QString> colorHex;
    Instant createdAt;
    Instant updatedAt;
    std::optional<Instant> deletedAt;
    std::optional<Instant> lastOpenedAt;
    qint64 openCount = 0;
    std::optional<Instant> pinnedAt;

    bool isActive() const { return !deletedAt.has_value(); }
    bool isPinned() const { return pinnedAt.has_value(); }

    // Each helper changes its one field and leaves updatedAt alone, so an edit that should count
    // as an update must chain withUpdatedAt as well.
    Category withParentId(std::optional<QString> v) const { Category c = *this; c.parentId = std::move(v); return c; }
    Category withName(QString v) const { Category c = *this; c.name = std::move(v); return c; }
    Category withIconKey(std::optional<QString> v) const { Category c = *this; c.iconKey = std::move(v); return c; }
    Category withColorHex(std::optional<QString> v) const { Category c = *this; c.colorHex = std::move(v); return c; }
    Category withCreatedAt(Instant v) const { Category c = *this; c.createdAt = v; return c; }
    Category withUpdatedAt(Instant v) const { Category c = *this; c.updatedAt = v; return c; }
    // Pass none to make the category active again.
    Category withDeletedAt(std::optional<Instant> v) const { Category c = *this; c.deletedAt = v; return c; }
    Category withLastOpenedAt(std::optional<Instant> v) const { Category c = *this; c.lastOpenedAt = v; return c; }
    Category withOpenCount(qint64 v) const { Category c = *this; c.openCount = v; return c; }
    Category withPinnedAt(std::optional<Instant> v) const { Category c = *this; c.pinnedAt = v; return c; }

    // Compares every field, so copies that differ only in updatedAt are unequal.
    friend bool operator==(const Category &, const Category &) = default;
};
