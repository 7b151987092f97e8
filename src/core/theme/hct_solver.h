#pragma once

#include <QRgb>

// Finds the sRGB colour for an HCT triple: CAM16 hue and chroma (standard
// viewing conditions) and CIE L* tone.
//
// When the requested chroma is not reachable in sRGB at that hue and tone,
// the answer keeps hue and tone and takes the largest chroma that is: the
// point where the constant-hue curve leaves the sRGB gamut within the plane
// of constant luminance. A chroma below 0.0001, or a tone outside
// (0.0001, 99.9999), gives the grey of that tone.
//
// Method: for a given chroma, CAM16's inverse turns (J, C, h) into XYZ; the
// lightness J whose luminance Y equals the tone's Y is found by a secant
// iteration on log Y over log J. If that colour lies inside the sRGB cube it
// is the answer; otherwise the chroma is bisected between 0 (the CAM16 grey,
// inside the cube below about L* 98.8) and the request, keeping the last
// colour found inside the cube. Near white, where that grey lies just outside
// sRGB, a coarse scan finds an inside chroma first, and when no chroma of the
// hue is inside, the answer is the sRGB grey of the tone (a corner case where
// the reference library's answer is an off-hue colour instead).
namespace HctSolver {

QRgb solveToArgb(double hue, double chroma, double tone);

} // namespace HctSolver
