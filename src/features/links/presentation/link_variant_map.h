#pragma once

#include "features/links/domain/link.h"

#include <QVariantMap>

// A link as QML rows and screens pass it around: a map with the fields
// id, categoryId, title, url, description, websiteName, faviconUrl,
// faviconPath, isFavorite and openCount. Missing optional texts are absent
// from the map (undefined in QML), not empty strings, so an edit form can
// tell "no description" from an empty one.
namespace LinkVariantMap {
QVariantMap fromLink(const Link &link);
// The fields a screen reads back; time stamps are not carried.
Link toLink(const QVariantMap &map);
std::optional<QString> optionalText(const QVariant &value);
} // namespace LinkVariantMap
