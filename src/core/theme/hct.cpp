/*
 * Both factories end in the constructor, which forces the colour opaque and measures hue, chroma
 * and tone back from that 8-bit value.
 */
#include "core/theme/hct.h"

#include "core/theme/cam16.h"
#include "core/theme/color_math.h"
#include "core/theme/hct_solver.h"

Hct::Hct(QRgb argb)
    : m_argb(argb | 0xFF000000u)
{
    const Cam16 cam = Cam16::fromArgb(m_argb);
    m_hue = cam.hue();
    m_chroma = cam.chroma();
    m_tone = ColorMath::lstarFromArgb(m_argb);
}

Hct Hct::fromArgb(QRgb argb) { return Hct(argb); }

Hct Hct::from(double hue, double chroma, double tone) { return Hct(HctSolver::solveToArgb(hue, chroma, tone)); }
