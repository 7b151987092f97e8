#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The remembered searches: at most ten texts, newest first, none blank, no
// two equal when compared without regard to case.
namespace RecentSearches {

inline constexpr int maxEntries = 10;

// The trimmed text first, then every entry that differs from it other than
// in case, cut to ten. A blank text leaves the list as it is.
QStringList withRecentSearch(const QStringList &list, const QString &text);
// Every entry except those exactly equal (case included) to the text.
QStringList without(const QStringList &list, const QString &text);

// The stored form: a JSON array of strings.
QString encodeRecentSearches(const QStringList &list);
// The string elements of a stored JSON array, in order; anything else
// (nothing, text that is not JSON, JSON that is not an array, a value
// beyond JsonSetting's size and depth bounds) is empty.
QStringList decodeRecentSearches(const std::optional<QString> &stored);

} // namespace RecentSearches
