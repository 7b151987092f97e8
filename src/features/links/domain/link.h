#pragma once

#include "core/utils/instant.h"

#include <QString>
#include <optional>

// One saved web link. An immutable value: change a copy with the with* helpers.
struct Link {
    QString id;
    QString categoryId;
    QString title;
    QString url;
    std::optional<QString> description;
    std::optional<QString> websiteName;
    std::optional<QString> faviconUrl;
    std::optional<QString> faviconPath;
    bool isFavorite = false;
    Instant createdAt;
    Instant updatedAt;
    std::optional<Instant> lastOpenedAt;
    qint64 openCount = 0;
    std::optional<Instant> deletedAt;

    bool isActive() const { return !deletedAt.has_value(); }

    // "Copy with changes": each returns a copy with one field replaced; optional
    // fields can be set to none explicitly by passing std::nullopt.
    Link withCategoryId(QString v) const { Link l = *this; l.categoryId = std::move(v); return l; }
    Link withTitle(QString v) const { Link l = *this; l.title = std::move(v); return l; }
    Link withUrl(QString v) const { Link l = *this; l.url = std::move(v); return l; }
    Link withDescription(std::optional<QString> v) const { Link l = *this; l.description = std::move(v); return l; }
    Link withWebsiteName(std::optional<QString> v) const { Link l = *this; l.websiteName = std::move(v); return l; }
    Link withFaviconUrl(std::optional<QString> v) const { Link l = *this; l.faviconUrl = std::move(v); return l; }
    Link withFaviconPath(std::optional<QString> v) const { Link l = *this; l.faviconPath = std::move(v); return l; }
    Link withIsFavorite(bool v) const { Link l = *this; l.isFavorite = v; return l; }
    Link withCreatedAt(Instant v) const { Link l = *this; l.createdAt = v; return l; }
    Link withUpdatedAt(Instant v) const { Link l = *this; l.updatedAt = v; return l; }
    Link withLastOpenedAt(std::optional<Instant> v) const { Link l = *this; l.lastOpenedAt = v; return l; }
    Link withOpenCount(qint64 v) const { Link l = *this; l.openCount = v; return l; }
    Link withDeletedAt(std::optional<Instant> v) const { Link l = *this; l.deletedAt = v; return l; }

    QString toString() const
    {
        return QStringLiteral("Link(id: %1, title: %2, categoryId: %3)").arg(id, title, categoryId);
    }

    friend bool operator==(const Link &, const Link &) = default;
};

// Every member is a Qt implicitly shared string, an optional of one, or plain
// data, so a list of links can grow by moving bytes rather than elements.
Q_DECLARE_TYPEINFO(Link, Q_RELOCATABLE_TYPE);
