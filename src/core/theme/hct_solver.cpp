#include "core/theme/hct_solver.h"

#include "core/theme/cam16.h"
#include "core/theme/color_math.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using ColorMath::Vec3;

struct Solution {
    Vec3 linear; // linear sRGB, 0..100 per channel
    double j = 0;
};

// Linear-RGB channels may overshoot the cube by rounding noise.
constexpr double kGamutSlack = 1e-7;

bool insideGamut(const Vec3 &linear)
{
    for (double v : linear) {
        if (!(v >= -kGamutSlack && v <= 100.0 + kGamutSlack))
            return false;
    }
    return true;
}

double luminanceAt(double j, double chroma, double hue)
{
    return Cam16::xyzFromJch(j, chroma, hue, ViewingConditions::standard())[1];
}

// The colour of the given hue and chroma whose luminance is `y`, starting the
// search at lightness `j`. Y grows roughly as J^1.8, so log Y is close to
// linear in log J and a secant iteration in those coordinates converges in
// a handful of steps. No answer when the iteration leaves the region where
// the inverse model gives a positive luminance, or does not settle.
std::optional<Solution> colourAtLuminance(double hue, double chroma, double y, double j)
{
    const double logTarget = std::log(y);
    double u = std::log(j);
    double slope = 1.8;
    double previousU = 0, previousError = 0;
    bool havePrevious = false;
    for (int i = 0; i < 60; ++i) {
        const double yj = luminanceAt(std::exp(u), chroma, hue);
        if (!(yj > 0.0) || !std::isfinite(yj))
            return std::nullopt;
        const double error = std::log(yj) - logTarget;
        if (std::abs(error) < 1e-11) {
            const double jFound = std::exp(u);
            const Vec3 xyz = Cam16::xyzFromJch(jFound, chroma, hue, ViewingConditions::standard());
            return Solution{ColorMath::linearRgbFromXyz(xyz), jFound};
        }
        if (havePrevious && u != previousU) {
            const double s = (error - previousError) / (u - previousU);
            // Keep the slope sane; Y is increasing in J near any solution.
            if (std::isfinite(s) && s > 0.2 && s < 20.0)
                slope = s;
        }
        previousU = u;
        previousError = error;
        havePrevious = true;
        double step = error / slope;
        // Never move J by more than a factor of e in one step.
        if (step > 1.0)
            step = 1.0;
        else if (step < -1.0)
            step = -1.0;
        u -= step;
    }
    return std::nullopt;
}

// Lightness of the grey with luminance `y`: a good first guess for J.
double greyLightness(double y)
{
    const Vec3 &w = ColorMath::whitePointD65;
    return Cam16::fromXyz({w[0] * y / 100.0, y, w[2] * y / 100.0}).j();
}

} // namespace

QRgb HctSolver::solveToArgb(double hue, double chroma, double tone)
{
    if (chroma < 0.0001 || tone < 0.0001 || tone > 99.9999)
        return ColorMath::argbFromLstar(std::clamp(tone, 0.0, 100.0));
    hue = ColorMath::sanitizeDegrees(hue);
    const double y = ColorMath::yFromLstar(tone);
    const double jGrey = greyLightness(y);

    if (const auto exact = colourAtLuminance(hue, chroma, y, jGrey); exact && insideGamut(exact->linear))
        return ColorMath::argbFromLinearRgb(exact->linear);

    // Out of gamut: the largest reachable chroma at this hue and tone. The
    // CAM16 grey (chroma 0) is inside sRGB except very near white (above
    // about L* 98.8, where the model's neutral is slightly warmer than sRGB's
    // white); there the reachable chromas, if any, start above 0, so a coarse
    // scan finds one first.
    double low = 0.0, high = chroma;
    std::optional<Solution> inside = colourAtLuminance(hue, 0.0, y, jGrey);
    if (!inside || !insideGamut(inside->linear)) {
        inside.reset();
        // So near white every reachable colour has a small chroma.
        constexpr int kScanSteps = 160;
        const double scanTop = std::min(chroma, 16.0);
        for (int i = kScanSteps; i >= 1 && !inside; --i) {
            const double c = scanTop * i / kScanSteps;
            if (auto s = colourAtLuminance(hue, c, y, jGrey); s && insideGamut(s->linear)) {
                inside = s;
                low = c;
                high = i == kScanSteps ? chroma : scanTop * (i + 1) / kScanSteps;
            }
        }
        // Nothing of this hue is reachable at this tone: the sRGB grey.
        if (!inside)
            return ColorMath::argbFromLstar(tone);
    }
    while (high - low > 1e-6 * std::max(1.0, chroma)) {
        const double mid = 0.5 * (low + high);
        const auto candidate = colourAtLuminance(hue, mid, y, inside->j);
        if (candidate && insideGamut(candidate->linear)) {
            low = mid;
            inside = candidate;
        } else {
            high = mid;
        }
    }
    return ColorMath::argbFromLinearRgb(inside->linear);
}
