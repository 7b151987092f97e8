// Cost of the colour system: one HCT solve (in and out of gamut), one whole
// tonal-spot scheme, and a category palette computed versus cached.

#include "core/theme/app_theme.h"
#include "core/theme/category_palette.h"
#include "core/theme/category_swatches.h"
#include "core/theme/color_scheme.h"
#include "core/theme/hct_solver.h"

#include <benchmark/benchmark.h>

// The arguments are hue, chroma and tone. A chroma of 16 at a middle tone is a colour sRGB can
// show.
static void BM_SolveInGamut(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(HctSolver::solveToArgb(282.5, 16.0, 40.0));
}
BENCHMARK(BM_SolveInGamut);

// A chroma of 84 at tone 90 is more than sRGB can show for this hue, so the solver has to settle
// for less chroma.
static void BM_SolveOutOfGamut(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(HctSolver::solveToArgb(25.0, 84.0, 90.0));
}
BENCHMARK(BM_SolveOutOfGamut);

static void BM_TonalSpotScheme(benchmark::State &state)
{
    // The seed and the mode are read before the loop. The registration runs this twice, with 0 for
    // light and 1 for dark.
    const QColor seed = QColor::fromRgb(AppThemes::seedColor);
    const bool dark = state.range(0) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ColorScheme::tonalSpot(seed, dark));
}
BENCHMARK(BM_TonalSpotScheme)->Arg(0)->Arg(1);

static void BM_CategoryPaletteComputed(benchmark::State &state)
{
    const ColorScheme scheme = AppThemes::scheme(AppTheme::Light);
    const auto swatches = CategoryColorSwatches::colors();
    // The index grows without limit and the remainder wraps it, so the swatches are taken in turn.
    // The list must not be empty.
    qsizetype i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(CategoryPalette::of(swatches[i++ % swatches.size()], scheme));
}
BENCHMARK(BM_CategoryPaletteComputed);

static void BM_CategoryPaletteCached(benchmark::State &state)
{
    const ColorScheme scheme = AppThemes::scheme(AppTheme::Light);
    const auto swatches = CategoryColorSwatches::colors();
    // Starts empty on each call of this function, so the first round of swatches is timed along
    // with the later ones.
    CategoryPaletteCache cache;
    qsizetype i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(cache.of(swatches[i++ % swatches.size()], scheme));
}
BENCHMARK(BM_CategoryPaletteCached);

BENCHMARK_MAIN();
