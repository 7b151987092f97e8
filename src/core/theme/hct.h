#pragma once

#include <QColor>
#include <QRgb>

// A colour in HCT: CAM16 hue (degrees) and chroma under the standard viewing
// conditions, and CIE L* as tone (0 black .. 100 white). Always holds the
// sRGB colour it stands for; `from` finds it with HctSolver, so hue and
// chroma read back may differ from the request where sRGB cannot reach it.
class Hct {
public:
    static Hct fromArgb(QRgb argb);
    static Hct fromColor(const QColor &color) { return fromArgb(color.rgb()); }
    static Hct from(double hue, double chroma, double tone);

    double hue() const { return m_hue; }
    double chroma() const { return m_chroma; }
    double tone() const { return m_tone; }
    QRgb toArgb() const { return m_argb; }
    QColor toColor() const { return QColor::fromRgb(m_argb); }

private:
    explicit Hct(QRgb argb);

    QRgb m_argb = 0;
    double m_hue = 0, m_chroma = 0, m_tone = 0;
};
