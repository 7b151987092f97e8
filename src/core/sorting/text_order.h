#pragma once

#include <QStringView>

// Orders two texts code unit by code unit (UTF-16), a text before every longer
// text it is a prefix of. Every list order of the library uses this rule, not
// the locale's collation, so the order is the same on every machine.
inline int compareText(QStringView a, QStringView b) noexcept
{
    // Qt's case-sensitive comparison is exactly this rule (code units, prefix
    // first) and is vectorised.
    return a.compare(b, Qt::CaseSensitive);
}
