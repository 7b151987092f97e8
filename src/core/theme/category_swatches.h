#pragma once

#include <QColor>
#include <QList>
#include <QRgb>
#include <array>

// The 17 colours a category can be given, in the order the category form
// shows them.
struct CategoryColorSwatches {
    static constexpr std::array<QRgb, 17> values{
        0xFF3B5BDB, 0xFF1D78C9, 0xFF1098AD, 0xFF0CA678, 0xFF2A6F47, 0xFF2F9E44,
        0xFF5B950D, 0xFF8E8E0B, 0xFFC77400, 0xFF6F472A, 0xFFE8590C, 0xFFE03131,
        0xFFC2255C, 0xFFC2299E, 0xFF9C36B5, 0xFF6741D9, 0xFF495057,
    };

    static QList<QColor> colors()
    {
        QList<QColor> list;
        list.reserve(static_cast<qsizetype>(values.size()));
        for (QRgb v : values)
            list.append(QColor::fromRgba(v));
        return list;
    }
};
