#pragma once

#include <QRgb>
#include <array>

// Colour-science helpers under the HCT code: the sRGB transfer function,
// CIE XYZ (D65, Y in 0..100), CIE L* ("tone"), and the WCAG contrast ratio
// expressed between tones.
namespace ColorMath {

using Vec3 = std::array<double, 3>;

// The D65 white point with Y = 100.
inline constexpr Vec3 whitePointD65{95.047, 100.0, 108.883};

// Wraps an angle into [0, 360).
double sanitizeDegrees(double degrees);

// sRGB component 0..255 to linear light 0..100, and back (rounded, clamped).
double linearized(int component);
int delinearized(double linear);

Vec3 xyzFromLinearRgb(const Vec3 &linear);
Vec3 linearRgbFromXyz(const Vec3 &xyz);
Vec3 xyzFromArgb(QRgb argb);
// Opaque colour from linear RGB (0..100 each) or XYZ.
QRgb argbFromLinearRgb(const Vec3 &linear);
QRgb argbFromXyz(const Vec3 &xyz);

// L* (0..100) from relative luminance Y (0..100) and back.
double lstarFromY(double y);
double yFromLstar(double lstar);
double lstarFromArgb(QRgb argb);
// The grey of the given L*.
QRgb argbFromLstar(double lstar);

} // namespace ColorMath

// Contrast ratio (WCAG 2: (L1 + 0.05) / (L2 + 0.05)) between two tones, and
// the tones that reach a ratio against a given one.
namespace ToneContrast {

double ratioOfTones(double toneA, double toneB);
// The lightest/darkest tone that still gives at least `ratio` against
// `tone`, nudged 0.4 further to survive rounding to 8-bit sRGB; -1 when no
// tone within 0..100 does.
double lighter(double tone, double ratio);
double darker(double tone, double ratio);
// As above, but 100 (lighter) or 0 (darker) instead of -1.
double lighterUnsafe(double tone, double ratio);
double darkerUnsafe(double tone, double ratio);

} // namespace ToneContrast
