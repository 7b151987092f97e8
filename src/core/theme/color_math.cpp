/*
 * Converts between 8-bit sRGB, linear light, XYZ and L*, and builds tone contrast on top of that.
 * Colours pass through linear RGB on the way to and from XYZ, while tones need only the luminance
 * Y. The contrast functions turn a tone into Y, solve the ratio there and turn the result back
 * into a tone.
 */
#include "core/theme/color_math.h"

#include <algorithm>
#include <cmath>

namespace ColorMath {

namespace {

// IEC 61966-2-1 (sRGB) primaries with the D65 white above.
constexpr double kLinearToXyz[3][3] = {
    {0.41233895, 0.35762064, 0.18051042},
    {0.2126, 0.7152, 0.0722},
    {0.01932141, 0.11916382, 0.95034478},
};
// Must stay the inverse of kLinearToXyz, or colours drift on a round trip.
constexpr double kXyzToLinear[3][3] = {
    {3.2413774792388685, -1.5376652402851851, -0.49885366846268053},
    {-0.9691452513005321, 1.8758853451067872, 0.04156585616912061},
    {0.05562093689691305, -0.20395524564742123, 1.0571799111220335},
};

Vec3 multiply(const double (&m)[3][3], const Vec3 &v)
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

// CIE 1976 lightness: f(t) and its inverse, with the exact CIE constants.
constexpr double kEpsilon = 216.0 / 24389.0;
constexpr double kKappa = 24389.0 / 27.0;

double labF(double t)
{
    // The two branches meet at t = 216/24389, where both give 6/29, that is L* = 8.
    return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16.0) / 116.0;
}

double labInvF(double ft)
{
    const double cube = ft * ft * ft;
    // The limit applies to the cubed value, since kEpsilon is a bound on t and not on f(t).
    return cube > kEpsilon ? cube : (116.0 * ft - 16.0) / kKappa;
}

} // namespace

double sanitizeDegrees(double degrees)
{
    // fmod keeps the sign, so -30 stays -30 and becomes 330 below. A tiny negative angle can round
    // to exactly 360 when 360 is added, which the last line turns into 0.
    double d = std::fmod(degrees, 360.0);
    if (d < 0)
        d += 360.0;
    return d >= 360.0 ? 0.0 : d;
}

double linearized(int component)
{
    const double v = component / 255.0;
    // Component 10 (0.0392) still takes the straight part, 11 (0.0431) the power curve.
    const double lin = v <= 0.040449936 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    return lin * 100.0;
}

int delinearized(double linear)
{
    const double v = linear / 100.0;
    // Negative light from colours outside sRGB takes the straight part, so pow gets no negative
    // base, and the clamp then makes it 0.
    const double encoded = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
    return std::clamp(static_cast<int>(std::lround(encoded * 255.0)), 0, 255);
}

Vec3 xyzFromLinearRgb(const Vec3 &linear) { return multiply(kLinearToXyz, linear); }

Vec3 linearRgbFromXyz(const Vec3 &xyz) { return multiply(kXyzToLinear, xyz); }

Vec3 xyzFromArgb(QRgb argb)
{
    return xyzFromLinearRgb({linearized(qRed(argb)), linearized(qGreen(argb)), linearized(qBlue(argb))});
}

QRgb argbFromLinearRgb(const Vec3 &linear)
{
    return qRgb(delinearized(linear[0]), delinearized(linear[1]), delinearized(linear[2]));
}

QRgb argbFromXyz(const Vec3 &xyz) { return argbFromLinearRgb(linearRgbFromXyz(xyz)); }

double lstarFromY(double y) { return 116.0 * labF(y / 100.0) - 16.0; }

double yFromLstar(double lstar) { return 100.0 * labInvF((lstar + 16.0) / 116.0); }

double lstarFromArgb(QRgb argb) { return lstarFromY(xyzFromArgb(argb)[1]); }

QRgb argbFromLstar(double lstar)
{
    // L* 50 has Y of about 18.4, which encodes to 119 in each channel.
    const int c = delinearized(yFromLstar(lstar));
    return qRgb(c, c, c);
}

} // namespace ColorMath

namespace ToneContrast {

namespace {

double ratioOfYs(double y1, double y2)
{
    const double lighter = std::max(y1, y2);
    const double darker = std::min(y1, y2);
    // With Y on a 0..100 scale the WCAG offset 0.05 becomes 5; white on black gives 105 / 5 = 21.
    return (lighter + 5.0) / (darker + 5.0);
}

} // namespace

double ratioOfTones(double toneA, double toneB)
{
    toneA = std::clamp(toneA, 0.0, 100.0);
    toneB = std::clamp(toneB, 0.0, 100.0);
    return ratioOfYs(ColorMath::yFromLstar(toneA), ColorMath::yFromLstar(toneB));
}

double lighter(double tone, double ratio)
{
    if (tone < 0.0 || tone > 100.0)
        return -1.0;
    const double darkY = ColorMath::yFromLstar(tone);
    // Solves the ratio for the lighter Y: tone 0 at ratio 4.5 needs Y = 17.5, L* 48.9, and returns
    // about 49.3.
    const double lightY = ratio * (darkY + 5.0) - 5.0;
    const double real = ratioOfYs(lightY, darkY);
    if (real < ratio && std::abs(real - ratio) > 0.04)
        return -1.0;
    const double result = ColorMath::lstarFromY(lightY) + 0.4;
    // The range is tested after the nudge, so a tone that would fit only without the extra 0.4
    // also gives -1.
    return (result < 0.0 || result > 100.0) ? -1.0 : result;
}

double darker(double tone, double ratio)
{
    if (tone < 0.0 || tone > 100.0)
        return -1.0;
    const double lightY = ColorMath::yFromLstar(tone);
    // Tone 100 at ratio 4.5 allows Y = 18.3, L* 49.9, and returns about 49.5. An unreachable ratio
    // makes darkY negative, hence L* negative and the result -1.
    const double darkY = (lightY + 5.0) / ratio - 5.0;
    const double real = ratioOfYs(lightY, darkY);
    if (real < ratio && std::abs(real - ratio) > 0.04)
        return -1.0;
    const double result = ColorMath::lstarFromY(darkY) - 0.4;
    return (result < 0.0 || result > 100.0) ? -1.0 : result;
}

// The fallback 100 may miss the ratio, so a caller that depends on it must measure the result with
// ratioOfTones.
double lighterUnsafe(double tone, double ratio)
{
    const double t = lighter(tone, ratio);
    return t < 0.0 ? 100.0 : t;
}

double darkerUnsafe(double tone, double ratio)
{
    const double t = darker(tone, ratio);
    return t < 0.0 ? 0.0 : t;
}

} // namespace ToneContrast
