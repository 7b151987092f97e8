#include "features/settings/domain/json_setting.h"

#include "core/utils/outside_values.h"

#include <string>

std::optional<nlohmann::json> JsonSetting::parse(const std::optional<QString> &stored)
{
    // A UTF-16 code unit takes at least one byte in UTF-8: an overlong value
    // is refused before it is converted at all.
    if (!stored || std::size_t(stored->size()) > kMaxBytes)
        return std::nullopt;
    const std::string utf8 = stored->toStdString();
    if (!jsonWithinBounds(utf8, kMaxBytes, kMaxDepth))
        return std::nullopt;
    nlohmann::json doc = nlohmann::json::parse(utf8, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded())
        return std::nullopt;
    return doc;
}
