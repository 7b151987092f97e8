#!/usr/bin/env bash
# From the extension's button to the capture screen showing the browser's
# title, in a real headless Chromium with the built host and window: with
# the window running and from nothing running (the host starts it), RUNS
# times each, beside the browser's own native-messaging round trip to an
# echo host as the baseline; prints medians, the ratio to the baseline and
# the share of each target (300 ms, 1.5 s). Pinned to four cores.
# Usage: bench/browser_capture.sh [BUILD_DIR] [RUNS]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)"
RUNS="${2:-10}"
exec taskset -c 0-3 /usr/bin/python3 "$ROOT/tests/browser/save_from_chromium.py" "$BUILD" "$ROOT" --bench "$RUNS"
