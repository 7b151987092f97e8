/*
 * Converts a link to a string-keyed map and back. The two directions mirror each other key by key:
 * fromLink leaves out an optional text that is unset, and toLink turns the absent key into nullopt
 * again through optionalText. The keys are spelled out on both sides, so a key changed on one side
 * only would read as a default value on the other, without any error.
 */
#include "features/links/presentation/link_variant_map.h"

namespace LinkVariantMap {

std::optional<QString> optionalText(const QVariant &value)
{
    // QVariantMap::value gives an invalid variant for an absent key, so a missing text ends here.
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toString();
}

QVariantMap fromLink(const Link &link)
{
    QVariantMap map;
    map.insert(QStringLiteral("id"), link.id);
    map.insert(QStringLiteral("categoryId"), link.categoryId);
    map.insert(QStringLiteral("title"), link.title);
    map.insert(QStringLiteral("url"), link.url);
    if (link.description)
        map.insert(QStringLiteral("description"), *link.description);
    if (link.websiteName)
        map.insert(QStringLiteral("websiteName"), *link.websiteName);
    if (link.faviconUrl)
        map.insert(QStringLiteral("faviconUrl"), *link.faviconUrl);
    if (link.faviconPath)
        map.insert(QStringLiteral("faviconPath"), *link.faviconPath);
    map.insert(QStringLiteral("isFavorite"), link.isFavorite);
    map.insert(QStringLiteral("openCount"), link.openCount);
    return map;
}

Link toLink(const QVariantMap &map)
{
    Link link;
    link.id = map.value(QStringLiteral("id")).toString();
    link.categoryId = map.value(QStringLiteral("categoryId")).toString();
    link.title = map.value(QStringLiteral("title")).toString();
    link.url = map.value(QStringLiteral("url")).toString();
    link.description = optionalText(map.value(QStringLiteral("description")));
    link.websiteName = optionalText(map.value(QStringLiteral("websiteName")));
    link.faviconUrl = optionalText(map.value(QStringLiteral("faviconUrl")));
    link.faviconPath = optionalText(map.value(QStringLiteral("faviconPath")));
    link.isFavorite = map.value(QStringLiteral("isFavorite")).toBool();
    // An absent key gives 0, as an absent isFavorite gives false.
    link.openCount = map.value(QStringLiteral("openCount")).toLongLong();
    return link;
}

} // namespace LinkVariantMap
