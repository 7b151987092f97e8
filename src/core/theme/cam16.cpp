/*
 * Converts colours between XYZ and the CAM16 correlates in both directions. The forward path goes
 * from XYZ through cone responses, scaling by rgbD and compression to the opponent values a and b,
 * from which hue, lightness and chroma follow. The inverse path solves the same equations
 * backwards from J, C and h, so a constant changed in one direction must change in the other. The
 * viewing conditions are passed to each conversion and not kept in the colour.
 */
#include "core/theme/cam16.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// CAT16 (Li et al. 2017), XYZ -> sharpened cone responses, and its inverse.
constexpr double kM16[3][3] = {
    {0.401288, 0.650173, -0.051461},
    {-0.250268, 1.204414, 0.045854},
    {-0.002079, 0.048952, 0.953127},
};
// Must stay the inverse of kM16; changing one matrix alone breaks the round trip.
constexpr double kM16Inverse[3][3] = {
    {1.8620678550872327, -1.0112546305316843, 0.14918677544445172},
    {0.38752654323613717, 0.6214474419314754, -0.008973985167612518},
    {-0.015841498849333856, -0.03412293802851556, 1.0499644368778493},
};

ColorMath::Vec3 apply(const double (&m)[3][3], const ColorMath::Vec3 &v)
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

constexpr double kRadians = std::numbers::pi / 180.0;

// Eccentricity factor e_t of the hue.
double eccentricity(double hueDegrees)
{
    // The 2.0 is in radians, added after the hue is converted; the result runs from 0.7 to 1.2.
    return 0.25 * (std::cos(hueDegrees * kRadians + 2.0) + 3.8);
}

// Both directions use this factor: fromXyz multiplies by it and xyzFromJch divides it out again.
double chromaScale(const ViewingConditions &vc)
{
    return std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
}

} // namespace

ColorMath::Vec3 Cam16::coneResponses(const ColorMath::Vec3 &xyz) { return apply(kM16, xyz); }

ColorMath::Vec3 Cam16::xyzFromConeResponses(const ColorMath::Vec3 &rgb) { return apply(kM16Inverse, rgb); }

double Cam16::adaptedResponse(double component, double fl)
{
    // The power is taken of the magnitude and the sign restored afterwards, because a negative
    // base with a fractional exponent gives NaN. The result stays below 400 in magnitude; p =
    // 27.13, for example, gives 200.
    const double p = std::pow(fl * std::abs(component) / 100.0, 0.42);
    return std::copysign(400.0 * p / (p + 27.13), component);
}

double Cam16::unadaptedResponse(double adapted, double fl)
{
    const double a = std::abs(adapted);
    // Solves adaptedResponse for p. Beyond 400 there is no solution and the quotient turns
    // negative, so the clamp gives 0 instead of passing a negative base to pow.
    const double base = std::max(0.0, 27.13 * a / (400.0 - a));
    return std::copysign(100.0 / fl * std::pow(base, 1.0 / 0.42), adapted);
}

Cam16 Cam16::fromArgb(QRgb argb, const ViewingConditions &vc)
{
    return fromXyz(ColorMath::xyzFromArgb(argb), vc);
}

Cam16 Cam16::fromXyz(const ColorMath::Vec3 &xyz, const ViewingConditions &vc)
{
    const ColorMath::Vec3 cone = coneResponses(xyz);
    ColorMath::Vec3 ad;
    for (int i = 0; i < 3; ++i)
        ad[i] = adaptedResponse(vc.rgbD[i] * cone[i], vc.fl);

    // Opponent dimensions, achromatic response and the t denominator.
    const double a = (11.0 * ad[0] - 12.0 * ad[1] + ad[2]) / 11.0;
    const double b = (ad[0] + ad[1] - 2.0 * ad[2]) / 9.0;
    const double achromatic = 2.0 * ad[0] + ad[1] + ad[2] / 20.0;
    const double denominator = ad[0] + ad[1] + 21.0 / 20.0 * ad[2] + 0.305;

    // atan2 yields -180 to 180 degrees, so -90 becomes 270 here. When a and b are both exactly 0
    // the hue is 0.
    const double hue = ColorMath::sanitizeDegrees(std::atan2(b, a) / kRadians);
    const double bigA = achromatic * vc.nbb;
    // J reaches 100 when bigA equals vc.aw; a negative response is cut to 0 before the power.
    const double j = 100.0 * std::pow(std::max(0.0, bigA / vc.aw), vc.c * vc.z);
    const double q = 4.0 / vc.c * std::sqrt(j / 100.0) * (vc.aw + 4.0) * vc.fLRoot;

    const double t = 50000.0 / 13.0 * eccentricity(hue) * vc.nc * vc.ncb * std::hypot(a, b) / denominator;
    // alpha is chroma before lightness is applied: at J = 25 the chroma is half of alpha.
    // Saturation below uses alpha itself, so it does not scale with J.
    const double alpha = std::pow(t, 0.9) * chromaScale(vc);
    const double chroma = alpha * std::sqrt(j / 100.0);
    const double m = chroma * vc.fLRoot;
    const double s = 50.0 * std::sqrt(alpha * vc.c / (vc.aw + 4.0));
    return Cam16(hue, chroma, j, q, m, s);
}

ColorMath::Vec3 Cam16::xyzFromJch(double j, double chroma, double hue, const ViewingConditions &vc)
{
    // Undoes the lightness factor of the forward model: J = 25 and chroma 20 give alpha 40. Zero J
    // would divide by zero, so it is treated like zero chroma, which makes t and gamma 0 and
    // leaves a grey.
    const double alpha = (chroma == 0.0 || j == 0.0) ? 0.0 : chroma / std::sqrt(j / 100.0);
    const double t = std::pow(alpha / chromaScale(vc), 1.0 / 0.9);
    const double h = hue * kRadians;
    const double cosH = std::cos(h);
    const double sinH = std::sin(h);

    // Achromatic response without offsets, and p1 of the forward model.
    const double p2 = vc.aw * std::pow(j / 100.0, 1.0 / (vc.c * vc.z)) / vc.nbb;
    const double p1 = 50000.0 / 13.0 * eccentricity(hue) * vc.nc * vc.ncb;

    // With a = γ·cos h and b = γ·sin h, the forward model's
    //   t = p1·γ / (Ra + Ga + 21/20·Ba + 0.305)
    // is linear in γ once Ra, Ga, Ba are written in p2, a and b:
    //   Ra + Ga + 21/20·Ba = p2 − (671·a + 6588·b) / 1403.
    const double gamma = t * (p2 + 0.305) / (p1 + t * (671.0 * cosH + 6588.0 * sinH) / 1403.0);
    const double a = gamma * cosH;
    const double b = gamma * sinH;

    // Solves the forward definitions of p2, a and b for the three responses. With a = b = 0 each
    // one is 460/1403 of p2, and 2 + 1 + 1/20 such shares add up to p2 again.
    const ColorMath::Vec3 ad{
        (460.0 * p2 + 451.0 * a + 288.0 * b) / 1403.0,
        (460.0 * p2 - 891.0 * a - 261.0 * b) / 1403.0,
        (460.0 * p2 - 220.0 * a - 6300.0 * b) / 1403.0,
    };
    ColorMath::Vec3 cone;
    // Reverses fromXyz step by step: the compression is undone first, then the rgbD scaling.
    for (int i = 0; i < 3; ++i)
        cone[i] = unadaptedResponse(ad[i], vc.fl) / vc.rgbD[i];
    return xyzFromConeResponses(cone);
}

// Stores J and chroma as given, with no check that sRGB can show the colour; only the hue is
// wrapped.
Cam16 Cam16::fromJch(double j, double chroma, double hue, const ViewingConditions &vc)
{
    // Derive the other correlates through the forward model's formulas.
    const double q = 4.0 / vc.c * std::sqrt(j / 100.0) * (vc.aw + 4.0) * vc.fLRoot;
    const double m = chroma * vc.fLRoot;
    const double alpha = j == 0.0 ? 0.0 : chroma / std::sqrt(j / 100.0);
    const double s = 50.0 * std::sqrt(alpha * vc.c / (vc.aw + 4.0));
    return Cam16(ColorMath::sanitizeDegrees(hue), chroma, j, q, m, s);
}

// Pass the conditions the colour was created under, since J, chroma and hue mean a different
// colour under others.
ColorMath::Vec3 Cam16::toXyz(const ViewingConditions &vc) const { return xyzFromJch(m_j, m_chroma, m_hue, vc); }

QRgb Cam16::toArgb(const ViewingConditions &vc) const { return ColorMath::argbFromXyz(toXyz(vc)); }
