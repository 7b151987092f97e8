#pragma once

#include <QString>
#include <optional>

// Whether a list of links is shown in groups by website.
enum class GroupingOption { none, host };

// Stored text: "host" for host; none is stored as no entry at all.
std::optional<QString> encodeGroupingOption(GroupingOption option);
// "host" gives host; anything else ("none", an unknown text, no entry) none.
GroupingOption decodeGroupingOption(const std::optional<QString> &text);
