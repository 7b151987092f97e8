/*
 * Works on plain lists and keeps no state: every function returns a new value and leaves its input
 * as it was.
 */
#include "features/search/domain/recent_searches.h"

#include "core/utils/lower_case.h"
#include "features/settings/domain/json_setting.h"

#include <nlohmann/json.hpp>

QStringList RecentSearches::withRecentSearch(const QStringList &list, const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return list;
    const QString lowered = toFullLowerCase(trimmed);
    QStringList out{trimmed};
    for (const QString &entry : list) {
        // The new text already holds one place, so a full list of ten keeps at most nine old
        // entries and loses its oldest.
        if (out.size() >= maxEntries)
            break;
        // Adding "qt" to "Rust", "Qt" gives "qt", "Rust": the new spelling replaces the old one.
        if (toFullLowerCase(entry) != lowered)
            out.push_back(entry);
    }
    return out;
}

QStringList RecentSearches::without(const QStringList &list, const QString &text)
{
    QStringList out;
    for (const QString &entry : list) {
        if (entry != text)
            out.push_back(entry);
    }
    return out;
}

QString RecentSearches::encodeRecentSearches(const QStringList &list)
{
    nlohmann::json array = nlohmann::json::array();
    for (const QString &entry : list)
        array.push_back(entry.toStdString());
    return QString::fromStdString(array.dump());
}

QStringList RecentSearches::decodeRecentSearches(const std::optional<QString> &stored)
{
    const std::optional<nlohmann::json> doc = JsonSetting::parse(stored);
    if (!doc || !doc->is_array())
        return {};
    QStringList out;
    for (const auto &element : *doc) {
        // get<std::string>() throws on other types, so those elements are skipped and the rest of
        // the list survives.
        if (element.is_string())
            out.push_back(QString::fromStdString(element.get<std::string>()));
    }
    return out;
}
