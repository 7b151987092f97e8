#pragma once

#include "core/theme/color_math.h"

// The parameters of CAM16 that depend only on the viewing environment
// (Li et al., "Comprehensive color solutions: CAM16, CAT16, and CAM16-UCS",
// 2017), precomputed once. `standard()` is the environment HCT is defined
// for: sRGB's D65 white, an adapting luminance of 200 lx / π at 18.4 % grey
// (L* 50), an L* 50 background, an average surround, illuminant not
// discounted.
struct ViewingConditions {
    enum class Surround { Dark, Dim, Average };

    static ViewingConditions make(const ColorMath::Vec3 &whitePoint, double adaptingLuminance,
                                  double backgroundLstar, Surround surround, bool discountingIlluminant);
    static const ViewingConditions &standard();

    double n = 0;      // background induction factor Yb / Yw
    double aw = 0;     // achromatic response of the white (without the 0.305 offset)
    double nbb = 0;    // background brightness induction
    double ncb = 0;    // chromatic induction
    double c = 0;      // impact of surround
    double nc = 0;     // chromatic induction of the surround
    ColorMath::Vec3 rgbD{}; // degree-of-adaptation factors per cone response
    double fl = 0;     // luminance-level adaptation factor
    double fLRoot = 0; // fl^0.25
    double z = 0;      // base exponential nonlinearity
};
