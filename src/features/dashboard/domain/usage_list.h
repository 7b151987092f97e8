#pragma once

#include <QString>
#include <optional>

// The full-screen usage lists, with the slug of their route.
enum class UsageList { recentlyOpenedLinks, mostUsedLinks, recentCategories };

namespace UsageLists {
inline constexpr int dashboardLimit = 12;
inline constexpr int screenLimit = 200;

QString slug(UsageList list);
// The translated screen title ("Recently opened", "Most used", "Recent categories").
QString title(UsageList list);
// The list whose slug equals the text exactly.
std::optional<UsageList> fromSlug(const QString &text);
// What the route shows: an unknown slug shows the recently opened links.
UsageList forRoute(const QString &text);
bool holdsLinks(UsageList list);
} // namespace UsageLists
