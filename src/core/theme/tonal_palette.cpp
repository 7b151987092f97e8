/*
 * Solves each requested tone on demand; the palette stores no results.
 */
#include "core/theme/tonal_palette.h"

#include "core/theme/hct_solver.h"

QRgb TonalPalette::tone(double tone) const { return HctSolver::solveToArgb(m_hue, m_chroma, tone); }
