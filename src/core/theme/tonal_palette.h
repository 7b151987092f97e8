#pragma once

#include "core/theme/hct.h"

#include <QColor>

// The colours of one hue and chroma at every tone (Material 3 tonal
// palette). Tones whose chroma sRGB cannot reach get the largest it can.
class TonalPalette {
public:
    TonalPalette(double hue, double chroma) : m_hue(hue), m_chroma(chroma) {}
    static TonalPalette fromHct(const Hct &hct) { return TonalPalette(hct.hue(), hct.chroma()); }
    static TonalPalette fromArgb(QRgb argb) { return fromHct(Hct::fromArgb(argb)); }

    double hue() const { return m_hue; }
    double chroma() const { return m_chroma; }

    QRgb tone(double tone) const;
    QColor color(double t) const { return QColor::fromRgb(tone(t)); }

private:
    double m_hue;
    double m_chroma;
};
