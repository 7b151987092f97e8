#!/usr/bin/env node
// Writes tests/core/theme/data/hct_reference.json: reference values from the
// npm package @material/material-color-utilities 0.4.0, against which the
// tests check our own HCT / tonal-palette / tonal-spot implementation
// (src/core/theme). The package is NOT a dependency of the project; install it
// outside the repository and point this script at it:
//
//   mkdir -p /tmp/mcu && cd /tmp/mcu && npm install @material/material-color-utilities@0.4.0
//   node scripts/gen-hct-fixture.mjs /tmp/mcu/node_modules/@material/material-color-utilities
//   (or MCU_MODULE=/tmp/mcu/node_modules/@material/material-color-utilities node scripts/gen-hct-fixture.mjs)
//
// An optional second argument overrides the output file.

import { writeFileSync, mkdirSync, existsSync, statSync, readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { register } from 'node:module';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const repoRoot = resolve(here, '..');

let modulePath = process.argv[2] ?? process.env.MCU_MODULE;
if (!modulePath) {
  console.error('usage: gen-hct-fixture.mjs <path to @material/material-color-utilities> [output.json]');
  process.exit(2);
}
modulePath = resolve(modulePath);
if (existsSync(modulePath) && statSync(modulePath).isDirectory()) modulePath = join(modulePath, 'index.js');
const outPath = resolve(process.argv[3] ?? join(repoRoot, 'tests/core/theme/data/hct_reference.json'));

// Version 0.4.0 ships a few relative imports without the ".js" extension,
// which Node's ES module loader refuses; a resolve hook retries them with it.
register('data:text/javascript,' + encodeURIComponent(`
export async function resolve(specifier, context, next) {
  try {
    return await next(specifier, context);
  } catch (e) {
    if (e.code === 'ERR_MODULE_NOT_FOUND' && specifier.startsWith('.') && !specifier.endsWith('.js'))
      return next(specifier + '.js', context);
    throw e;
  }
}`));
const mcu = await import(pathToFileURL(modulePath).href);
const { Hct, SchemeTonalSpot, TonalPalette } = mcu;

const EXPECTED_VERSION = '0.4.0';
const pkg = JSON.parse(readFileSync(join(dirname(modulePath), 'package.json'), 'utf8'));
if (pkg.version !== EXPECTED_VERSION) {
  console.error(`expected version ${EXPECTED_VERSION} of the package, found ${pkg.version}`);
  process.exit(1);
}

const hex = (argb) => '#' + (argb >>> 0).toString(16).toUpperCase().padStart(8, '0');
const parse = (text) => (parseInt(text.replace('#', ''), 16) | 0xff000000) >>> 0;
const round = (x, digits = 6) => Number(x.toFixed(digits));

// Every role of the 2021 colour spec that a scheme exposes (palette key
// colours excluded).
const ROLES = [
  'background', 'onBackground',
  'surface', 'surfaceDim', 'surfaceBright',
  'surfaceContainerLowest', 'surfaceContainerLow', 'surfaceContainer',
  'surfaceContainerHigh', 'surfaceContainerHighest',
  'onSurface', 'surfaceVariant', 'onSurfaceVariant',
  'inverseSurface', 'inverseOnSurface', 'outline', 'outlineVariant',
  'shadow', 'scrim', 'surfaceTint',
  'primary', 'onPrimary', 'primaryContainer', 'onPrimaryContainer', 'inversePrimary',
  'secondary', 'onSecondary', 'secondaryContainer', 'onSecondaryContainer',
  'tertiary', 'onTertiary', 'tertiaryContainer', 'onTertiaryContainer',
  'error', 'onError', 'errorContainer', 'onErrorContainer',
  'primaryFixed', 'primaryFixedDim', 'onPrimaryFixed', 'onPrimaryFixedVariant',
  'secondaryFixed', 'secondaryFixedDim', 'onSecondaryFixed', 'onSecondaryFixedVariant',
  'tertiaryFixed', 'tertiaryFixedDim', 'onTertiaryFixed', 'onTertiaryFixedVariant',
];

// The app's seed, the two semantic seeds, and a few others that stress the
// solver (saturated primaries, a yellow, a grey).
const SCHEME_SEEDS = ['#3B5BDB', '#B25E00', '#2E7D32', '#FF0000', '#00FF88', '#0000FF', '#FFDD00', '#808080'];
const CONTRASTS = [0];
// Extra rows that exercise the contrast machinery (the app itself uses 0).
const EXTRA = [
  { seed: '#3B5BDB', contrast: 0.5 }, { seed: '#3B5BDB', contrast: 1 }, { seed: '#3B5BDB', contrast: -1 },
  { seed: '#FF0000', contrast: 1 },
];

const schemes = [];
const addScheme = (seed, dark, contrast) => {
  const s = new SchemeTonalSpot(Hct.fromInt(parse(seed)), dark, contrast);
  const roles = {};
  for (const r of ROLES) roles[r] = hex(s[r]);
  schemes.push({ seed, dark, contrast, roles });
};
for (const seed of SCHEME_SEEDS) for (const c of CONTRASTS) for (const dark of [false, true]) addScheme(seed, dark, c);
for (const { seed, contrast } of EXTRA) for (const dark of [false, true]) addScheme(seed, dark, contrast);

// The 17 category swatches.
const SWATCHES = ['#3B5BDB', '#1D78C9', '#1098AD', '#0CA678', '#2A6F47', '#2F9E44', '#5B950D', '#8E8E0B', '#C77400',
  '#6F472A', '#E8590C', '#E03131', '#C2255C', '#C2299E', '#9C36B5', '#6741D9', '#495057'];

// argb -> HCT.
const fromArgbSamples = [...new Set([...SWATCHES, ...SCHEME_SEEDS, '#000000', '#FFFFFF', '#00FF00', '#00FFFF',
  '#FF00FF', '#FFFF00', '#123456', '#FEDCBA', '#7F7F80', '#010203', '#FDFEFF', '#B25E00', '#2E7D32'])];
const hctFromArgb = fromArgbSamples.map((c) => {
  const h = Hct.fromInt(parse(c));
  return { argb: hex(parse(c)), hue: round(h.hue), chroma: round(h.chroma), tone: round(h.tone) };
});

// hue/chroma/tone -> argb (the solver), on a grid that covers in-gamut,
// out-of-gamut and achromatic requests.
const hctSolve = [];
for (let hue = 0; hue < 360; hue += 30) {
  for (const chroma of [0, 8, 24, 48, 84, 150]) {
    for (const tone of [0, 2, 10, 30, 50, 70, 90, 98, 100]) {
      const h = Hct.from(hue, chroma, tone);
      hctSolve.push({ hue, chroma, tone, argb: hex(h.toInt()) });
    }
  }
}
// A few off-grid triples.
for (const [hue, chroma, tone] of [[282.5, 36, 40], [264.9, 16, 90], [17.3, 84, 35], [107, 60, 95], [200.2, 5, 4],
  [359.9, 120, 60], [45.5, 48, 30], [145, 48, 80], [325, 48, 90], [0.001, 1, 99]]) {
  hctSolve.push({ hue, chroma, tone, argb: hex(Hct.from(hue, chroma, tone).toInt()) });
}

// Category palettes: the swatches' hue with chroma limited to 48, at the four
// tones the category look uses.
const categoryTones = SWATCHES.map((c) => {
  const h = Hct.fromInt(parse(c));
  const p = TonalPalette.fromHueAndChroma(h.hue, Math.min(h.chroma, 48));
  const tones = {};
  for (const t of [30, 40, 80, 90]) tones[t] = hex(p.tone(t));
  return { color: hex(parse(c)), tones };
});

const out = {
  generator: 'scripts/gen-hct-fixture.mjs',
  package: `@material/material-color-utilities@${pkg.version}`,
  scheme: 'SchemeTonalSpot, spec 2021 (default), platform phone',
  schemes,
  hctFromArgb,
  hctSolve,
  categoryTones,
};
mkdirSync(dirname(outPath), { recursive: true });
writeFileSync(outPath, JSON.stringify(out, null, 1) + '\n');
console.log(`wrote ${outPath}: ${schemes.length} schemes, ${hctFromArgb.length} argb->hct, ${hctSolve.length} solver samples`);
