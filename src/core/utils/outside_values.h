#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <string_view>

// Bounds for values that arrive from outside (backups, synced copies, pages)
// and would otherwise be kept and shown as they came.

// Titles and website names longer than this are cut: no real one comes near
// it, and every row, search and sort would carry the rest.
inline constexpr qsizetype kMaxOutsideTextLength = 2048;

// `text` cut to `maxLength` code units, never between the two halves of a
// surrogate pair.
QString boundedOutsideText(QString text, qsizetype maxLength = kMaxOutsideTextLength);

// Open counts stay within what a JSON number carries exactly (2^53), so a
// count survives every export and import, and adding one never overflows.
inline constexpr qint64 kMaxOpenCount = qint64(1) << 53;

constexpr qint64 clampOpenCount(qint64 count)
{
    return count < 0 ? 0 : count > kMaxOpenCount ? kMaxOpenCount : count;
}

// One more open, saturating at kMaxOpenCount.
constexpr qint64 nextOpenCount(qint64 count)
{
    const qint64 clamped = clampOpenCount(count);
    return clamped == kMaxOpenCount ? clamped : clamped + 1;
}

// The sum of two counts, saturating at kMaxOpenCount.
constexpr qint64 addOpenCounts(qint64 a, qint64 b)
{
    const qint64 x = clampOpenCount(a);
    const qint64 y = clampOpenCount(b);
    return x > kMaxOpenCount - y ? kMaxOpenCount : x + y;
}

// True when `json` is at most `maxBytes` long and its arrays and objects nest
// at most `maxDepth` deep (brackets inside strings do not count). Checked
// without building anything, before a parser gets to allocate a tree for it.
bool jsonWithinBounds(std::string_view json, std::size_t maxBytes, int maxDepth);
