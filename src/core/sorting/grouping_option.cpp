/*
 * Converts the grouping choice to and from its stored text, so that decoding an encoded value
 * returns it.
 */
#include "core/sorting/grouping_option.h"

std::optional<QString> encodeGroupingOption(GroupingOption option)
{
    if (option == GroupingOption::host)
        return QStringLiteral("host");
    return std::nullopt;
}

GroupingOption decodeGroupingOption(const std::optional<QString> &text)
{
    return text && *text == u"host" ? GroupingOption::host : GroupingOption::none;
}
