#pragma once

// Reads tests/core/theme/data/hct_reference.json, the reference values that
// scripts/gen-hct-fixture.mjs computed with @material/material-color-utilities
// 0.4.0 (not a dependency of the project; see the script).

#include "core/theme/color_math.h"

#include <QFile>
#include <QRgb>
#include <QString>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace HctReference {

inline const nlohmann::json &data()
{
    static const nlohmann::json doc = [] {
        QFile f(QStringLiteral(QUILLBOX_TEST_DATA "/core/theme/data/hct_reference.json"));
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot open %s", qPrintable(f.fileName()));
        return nlohmann::json::parse(f.readAll().toStdString());
    }();
    return doc;
}

// "#AARRGGBB" as written by the script.
inline QRgb argb(const nlohmann::json &text)
{
    return static_cast<QRgb>(std::stoul(text.get<std::string>().substr(1), nullptr, 16));
}

// Largest difference of the red, green and blue channels.
inline int channelDeviation(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Allowed deviation from the reference for a reference colour: one unit per
// channel, except right next to white. Above about L* 98.8 the model's grey
// lies just outside sRGB, so some hues cannot be reached at all; there our
// solver answers the sRGB grey of the tone while the reference answers an
// off-hue boundary colour, up to 3 units away. No role of the app's schemes
// (contrast 0) and no category tone is in that band.
inline int allowedDeviation(QRgb reference)
{
    return ColorMath::lstarFromArgb(reference) > 98.8 ? 3 : 1;
}

inline QString hex(QRgb v) { return QStringLiteral("#%1").arg(v, 8, 16, QLatin1Char('0')).toUpper(); }

} // namespace HctReference
