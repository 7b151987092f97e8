#pragma once

#include <QStringView>
#include <algorithm>
#include <string>

// Orders two texts code unit by code unit (UTF-16), a text before every longer
// text it is a prefix of. Every list order of the library uses this rule, not
// the locale's collation, so the order is the same on every machine.
inline int compareText(QStringView a, QStringView b) noexcept
{
    const qsizetype common = std::min(a.size(), b.size());
    if (common > 0) {
        const int r = std::char_traits<char16_t>::compare(a.utf16(), b.utf16(), size_t(common));
        if (r != 0)
            return r;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}
