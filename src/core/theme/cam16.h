#pragma once

#include "core/theme/color_math.h"
#include "core/theme/viewing_conditions.h"

// A colour in the CAM16 colour appearance model: lightness J, brightness Q,
// chroma C, colourfulness M, saturation s and hue angle h (degrees), under
// given viewing conditions (ViewingConditions::standard() by default).
class Cam16 {
public:
    static Cam16 fromArgb(QRgb argb, const ViewingConditions &vc = ViewingConditions::standard());
    static Cam16 fromXyz(const ColorMath::Vec3 &xyz, const ViewingConditions &vc = ViewingConditions::standard());
    // The colour of the given lightness, chroma and hue.
    static Cam16 fromJch(double j, double chroma, double hue,
                         const ViewingConditions &vc = ViewingConditions::standard());

    double j() const { return m_j; }
    double q() const { return m_q; }
    double chroma() const { return m_chroma; }
    double m() const { return m_m; }
    double s() const { return m_s; }
    double hue() const { return m_hue; }

    // Back to XYZ (Y 0..100), and to an sRGB colour (clipped per channel).
    ColorMath::Vec3 toXyz(const ViewingConditions &vc = ViewingConditions::standard()) const;
    QRgb toArgb(const ViewingConditions &vc = ViewingConditions::standard()) const;

    // Building blocks shared with ViewingConditions and the HCT solver.
    // CAT16 cone responses of an XYZ colour (matrix M16) and the inverse.
    static ColorMath::Vec3 coneResponses(const ColorMath::Vec3 &xyz);
    static ColorMath::Vec3 xyzFromConeResponses(const ColorMath::Vec3 &rgb);
    // Post-adaptation non-linear compression of one adapted cone response,
    // without the +0.1 offset of CIECAM02 (the offsets are folded into the
    // 0.305 constants), and its inverse.
    static double adaptedResponse(double component, double fl);
    static double unadaptedResponse(double adapted, double fl);
    // J, C, h straight to XYZ without building a Cam16 (the solver's inner loop).
    static ColorMath::Vec3 xyzFromJch(double j, double chroma, double hue, const ViewingConditions &vc);

private:
    Cam16(double hue, double chroma, double j, double q, double m, double s)
        : m_j(j), m_q(q), m_chroma(chroma), m_m(m), m_s(s), m_hue(hue) {}

    double m_j = 0, m_q = 0, m_chroma = 0, m_m = 0, m_s = 0, m_hue = 0;
};
