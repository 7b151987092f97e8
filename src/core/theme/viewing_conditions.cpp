/*
 * Derives the CAM16 parameters in dependency order: the white's cone responses and d give rgbD,
 * the luminance gives fl, the background gives n and then nbb, and aw needs rgbD, fl and nbb
 * together.
 */
#include "core/theme/viewing_conditions.h"

#include "core/theme/cam16.h"

#include <algorithm>
#include <cmath>
#include <numbers>

ViewingConditions ViewingConditions::make(const ColorMath::Vec3 &whitePoint, double adaptingLuminance,
                                          double backgroundLstar, Surround surround, bool discountingIlluminant)
{
    // CIECAM02 / CAM16 surround table: F, c, Nc.
    double f = 1.0, c = 0.69;
    switch (surround) {
    case Surround::Average: f = 1.0; c = 0.69; break;
    case Surround::Dim: f = 0.9; c = 0.59; break;
    case Surround::Dark: f = 0.8; c = 0.525; break;
    }

    ViewingConditions vc;
    const double la = adaptingLuminance;
    const ColorMath::Vec3 white = Cam16::coneResponses(whitePoint);

    // At luminance 0 in an average surround d is about 0.82, and it rises towards f as the
    // luminance grows.
    const double d = discountingIlluminant ? 1.0
        : std::clamp(f * (1.0 - (1.0 / 3.6) * std::exp((-la - 42.0) / 92.0)), 0.0, 1.0);
    // With d = 1 each factor scales the white's response to whitePoint[1]; with d = 0 the factor
    // is 1.
    for (int i = 0; i < 3; ++i)
        vc.rgbD[i] = d * (whitePoint[1] / white[i]) + 1.0 - d;

    const double k = 1.0 / (5.0 * la + 1.0);
    const double k4 = k * k * k * k;
    vc.fl = 0.2 * k4 * (5.0 * la) + 0.1 * (1.0 - k4) * (1.0 - k4) * std::cbrt(5.0 * la);
    vc.fLRoot = std::pow(vc.fl, 0.25);

    // A background darker than L* 0.1 would make n vanish.
    vc.n = ColorMath::yFromLstar(std::max(0.1, backgroundLstar)) / whitePoint[1];
    vc.z = 1.48 + std::sqrt(vc.n);
    vc.nbb = 0.725 / std::pow(vc.n, 0.2);
    vc.ncb = vc.nbb;
    vc.c = c;
    vc.nc = f;

    ColorMath::Vec3 adapted;
    for (int i = 0; i < 3; ++i)
        adapted[i] = Cam16::adaptedResponse(vc.rgbD[i] * white[i], vc.fl);
    vc.aw = (2.0 * adapted[0] + adapted[1] + 0.05 * adapted[2]) * vc.nbb;
    return vc;
}

const ViewingConditions &ViewingConditions::standard()
{
    // Built on the first call, then shared. The luminance comes to about 63.7 * 0.184 = 11.7.
    static const ViewingConditions vc = make(ColorMath::whitePointD65,
                                             200.0 / std::numbers::pi * ColorMath::yFromLstar(50.0) / 100.0,
                                             50.0, Surround::Average, false);
    return vc;
}
