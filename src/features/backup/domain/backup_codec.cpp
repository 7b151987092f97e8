#include "features/backup/domain/backup_codec.h"

#include "features/backup/domain/backup_format_exception.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <string>

namespace {

// Documents are read into the tree with sorted members: the insertion-ordered
// tree looks every new member up one by one, which is quadratic in a wide
// object. Writing uses the ordered tree so members come out in our order.
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// A backup is three levels deep; anything much deeper is not one of ours, and
// rejecting it up front keeps every later walk over the tree shallow.
constexpr int kMaxNestingDepth = 512;

[[noreturn]] void fail(const QString &message)
{
    throw BackupFormatException(message);
}

// Counts bracket nesting outside strings without building anything, so that a
// hostile document of a million brackets is refused before it is parsed.
void checkNesting(QByteArrayView bytes)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char ch : bytes) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (ch == '\\')
                escaped = true;
            else if (ch == '"')
                inString = false;
            continue;
        }
        switch (ch) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > kMaxNestingDepth)
                fail(QStringLiteral("The file is not valid JSON."));
            break;
        case ']':
        case '}':
            --depth;
            break;
        default:
            break;
        }
    }
}

QString text(const Json &value)
{
    return QString::fromStdString(value.get_ref<const std::string &>());
}

const Json *member(const Json &object, const char *key)
{
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::optional<QString> optionalText(const Json &object, const char *key)
{
    const Json *v = member(object, key);
    if (!v || !v->is_string())
        return std::nullopt;
    return text(*v);
}

// Text that must be present; empty text passes unless `nonEmpty`.
bool requiredText(const Json &object, const char *key, bool nonEmpty, QString &out)
{
    const Json *v = member(object, key);
    if (!v || !v->is_string())
        return false;
    out = text(*v);
    return !(nonEmpty && out.isEmpty());
}

Instant requiredDate(const Json &object, const char *key, const QString &field)
{
    const Json *v = member(object, key);
    if (!v || !v->is_string())
        fail(QStringLiteral("Missing %1.").arg(field));
    const auto parsed = Instant::parseLenientLocal(text(*v));
    if (!parsed)
        fail(QStringLiteral("Invalid %1.").arg(field));
    return *parsed;
}

std::optional<Instant> optionalDate(const Json &object, const char *key)
{
    const Json *v = member(object, key);
    if (!v || !v->is_string())
        return std::nullopt;
    return Instant::parseLenientLocal(text(*v));
}

// Only a JSON integer counts; 2.0, "2" and integers beyond 64 bits read as 0.
qint64 openCount(const Json &object)
{
    const Json *v = member(object, "openCount");
    if (!v || !v->is_number_integer())
        return 0;
    if (v->is_number_unsigned()) {
        const auto u = v->get<std::uint64_t>();
        return u > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()) ? 0 : static_cast<qint64>(u);
    }
    return v->get<std::int64_t>();
}

Category decodeCategory(const Json &json)
{
    if (!json.is_object())
        fail(QStringLiteral("Invalid category entry."));
    Category c;
    if (!requiredText(json, "id", true, c.id) || !requiredText(json, "name", false, c.name))
        fail(QStringLiteral("A category is missing its id or name."));
    c.parentId = optionalText(json, "parentId");
    c.iconKey = optionalText(json, "iconKey");
    c.colorHex = optionalText(json, "colorHex");
    c.createdAt = requiredDate(json, "createdAt", QStringLiteral("category.createdAt"));
    c.updatedAt = requiredDate(json, "updatedAt", QStringLiteral("category.updatedAt"));
    c.deletedAt = optionalDate(json, "deletedAt");
    c.lastOpenedAt = optionalDate(json, "lastOpenedAt");
    c.openCount = openCount(json);
    c.pinnedAt = optionalDate(json, "pinnedAt");
    return c;
}

Link decodeLink(const Json &json)
{
    if (!json.is_object())
        fail(QStringLiteral("Invalid link entry."));
    Link l;
    if (!requiredText(json, "id", true, l.id) || !requiredText(json, "categoryId", true, l.categoryId)
        || !requiredText(json, "title", false, l.title) || !requiredText(json, "url", false, l.url))
        fail(QStringLiteral("A link is missing its id, category, title, or URL."));
    l.description = optionalText(json, "description");
    l.websiteName = optionalText(json, "websiteName");
    l.faviconUrl = optionalText(json, "faviconUrl");
    l.faviconPath = optionalText(json, "faviconPath");
    const Json *favorite = member(json, "isFavorite");
    l.isFavorite = favorite && favorite->is_boolean() && favorite->get<bool>();
    l.createdAt = requiredDate(json, "createdAt", QStringLiteral("link.createdAt"));
    l.updatedAt = requiredDate(json, "updatedAt", QStringLiteral("link.updatedAt"));
    l.lastOpenedAt = optionalDate(json, "lastOpenedAt");
    l.openCount = openCount(json);
    l.deletedAt = optionalDate(json, "deletedAt");
    return l;
}

qint64 schemaVersion(const Json &root)
{
    const Json *v = member(root, "schemaVersion");
    if (!v || !v->is_number_integer())
        fail(QStringLiteral("Missing or invalid schemaVersion."));
    const bool newer = v->is_number_unsigned()
        ? v->get<std::uint64_t>() > static_cast<std::uint64_t>(kBackupSchemaVersion)
        : v->get<std::int64_t>() > kBackupSchemaVersion;
    if (newer)
        fail(QStringLiteral("This backup was created by a newer version of the app."));
    return v->get<std::int64_t>();
}

OrderedJson textOrNull(const std::optional<QString> &value)
{
    return value ? OrderedJson(value->toStdString()) : OrderedJson(nullptr);
}

OrderedJson dateOrNull(const std::optional<Instant> &value)
{
    return value ? OrderedJson(value->toIsoString().toStdString()) : OrderedJson(nullptr);
}

OrderedJson encodeCategory(const Category &c)
{
    OrderedJson j = OrderedJson::object();
    j["id"] = c.id.toStdString();
    j["parentId"] = textOrNull(c.parentId);
    j["name"] = c.name.toStdString();
    j["iconKey"] = textOrNull(c.iconKey);
    j["colorHex"] = textOrNull(c.colorHex);
    j["createdAt"] = c.createdAt.toIsoString().toStdString();
    j["updatedAt"] = c.updatedAt.toIsoString().toStdString();
    j["deletedAt"] = dateOrNull(c.deletedAt);
    j["lastOpenedAt"] = dateOrNull(c.lastOpenedAt);
    j["openCount"] = static_cast<std::int64_t>(c.openCount);
    j["pinnedAt"] = dateOrNull(c.pinnedAt);
    return j;
}

OrderedJson encodeLink(const Link &l)
{
    OrderedJson j = OrderedJson::object();
    j["id"] = l.id.toStdString();
    j["categoryId"] = l.categoryId.toStdString();
    j["title"] = l.title.toStdString();
    j["url"] = l.url.toStdString();
    j["description"] = textOrNull(l.description);
    j["websiteName"] = textOrNull(l.websiteName);
    j["faviconUrl"] = textOrNull(l.faviconUrl);
    j["faviconPath"] = textOrNull(l.faviconPath);
    j["isFavorite"] = l.isFavorite;
    j["createdAt"] = l.createdAt.toIsoString().toStdString();
    j["updatedAt"] = l.updatedAt.toIsoString().toStdString();
    j["lastOpenedAt"] = dateOrNull(l.lastOpenedAt);
    j["openCount"] = static_cast<std::int64_t>(l.openCount);
    j["deletedAt"] = dateOrNull(l.deletedAt);
    return j;
}

} // namespace

QString encodeBackup(const BackupData &data)
{
    OrderedJson root = OrderedJson::object();
    root["schemaVersion"] = static_cast<std::int64_t>(data.schemaVersion);
    root["exportedAt"] = data.exportedAt.toIsoString().toStdString();
    OrderedJson categories = OrderedJson::array();
    for (const Category &c : data.categories)
        categories.push_back(encodeCategory(c));
    root["categories"] = std::move(categories);
    OrderedJson links = OrderedJson::array();
    for (const Link &l : data.links)
        links.push_back(encodeLink(l));
    root["links"] = std::move(links);
    OrderedJson settings = OrderedJson::object();
    // Keys of a map are unique: append without the ordered tree's member lookup.
    auto &members = settings.get_ref<OrderedJson::object_t &>();
    members.reserve(static_cast<std::size_t>(data.settings.size()));
    for (auto it = data.settings.cbegin(); it != data.settings.cend(); ++it)
        members.emplace_back(it.key().toStdString(), it.value().toStdString());
    root["settings"] = std::move(settings);
    OrderedJson preferences = OrderedJson::array();
    for (const ViewPreferenceEntry &e : data.viewPreferences) {
        OrderedJson j = OrderedJson::object();
        j["viewKey"] = e.viewKey.toStdString();
        j["prefKey"] = e.prefKey.toStdString();
        j["value"] = e.value.toStdString();
        preferences.push_back(std::move(j));
    }
    root["viewPreferences"] = std::move(preferences);
    return QString::fromStdString(root.dump(2, ' ', false, OrderedJson::error_handler_t::replace));
}

BackupData decodeBackup(QStringView text)
{
    return decodeBackupUtf8(text.toUtf8());
}

BackupData decodeBackupUtf8(QByteArrayView utf8)
{
    checkNesting(utf8);
    const Json root = Json::parse(utf8.begin(), utf8.end(), nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded())
        fail(QStringLiteral("The file is not valid JSON."));
    if (!root.is_object())
        fail(QStringLiteral("The backup root must be an object."));

    BackupData data;
    data.schemaVersion = schemaVersion(root);

    const Json *categories = member(root, "categories");
    const Json *links = member(root, "links");
    if (!categories || !links || !categories->is_array() || !links->is_array())
        fail(QStringLiteral("Missing categories or links."));
    data.categories.reserve(static_cast<qsizetype>(categories->size()));
    for (const Json &c : *categories)
        data.categories.append(decodeCategory(c));
    data.links.reserve(static_cast<qsizetype>(links->size()));
    for (const Json &l : *links)
        data.links.append(decodeLink(l));

    if (const Json *settings = member(root, "settings"); settings && settings->is_object()) {
        for (auto it = settings->begin(); it != settings->end(); ++it) {
            if (it.value().is_string())
                data.settings.insert(QString::fromStdString(it.key()), text(it.value()));
        }
    }
    if (const Json *preferences = member(root, "viewPreferences"); preferences && preferences->is_array()) {
        for (const Json &p : *preferences) {
            if (!p.is_object())
                continue;
            ViewPreferenceEntry entry;
            if (requiredText(p, "viewKey", false, entry.viewKey) && requiredText(p, "prefKey", false, entry.prefKey)
                && requiredText(p, "value", false, entry.value))
                data.viewPreferences.append(entry);
        }
    }
    if (const auto exportedAt = optionalDate(root, "exportedAt"))
        data.exportedAt = *exportedAt;
    else
        data.exportedAt = Instant::fromMicros(0);
    return data;
}
