#!/usr/bin/env bash
# The settings screen's bookmark import against quillbox-cli import-bookmarks
# on the same 100,000-bookmark file, each into an empty library, alternately;
# prints the medians, their ratio (target <= 1.2) and the longest stall of
# the window's event loop during the import (frames keep coming when it
# stays well under a second).
#
#   bench/window_import_vs_cli.sh [BUILD_DIR] [RUNS]    (default ./build, 3)
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
RUNS="${2:-3}"
CLI="$BUILD/src/cli/quillbox-cli"
WINDOW="$BUILD/bench/quillbox-window-import"
for bin in "$CLI" "$WINDOW"; do
  [ -x "$bin" ] || { echo "missing $bin: cmake --build $BUILD --target quillbox-cli quillbox-window-import" >&2; exit 1; }
done
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
python3 "$ROOT/bench/gen_bookmarks.py" 100000 "$WORK/bookmarks.html" >/dev/null
export QT_QPA_PLATFORM=offscreen QUILLBOX_INSTANCE_KEY="bench-$$"

now_ms() { date +%s%3N; }
cli=(); window=(); stalls=()
for i in $(seq "$RUNS"); do
  rm -rf "$WORK/cli" "$WORK/window"
  mkdir -p "$WORK/cli"
  # The library is created first, so both runs start from an open, empty one.
  QUILLBOX_DATA_DIR="$WORK/cli" "$CLI" stats >/dev/null
  start=$(now_ms)
  QUILLBOX_DATA_DIR="$WORK/cli" "$CLI" import-bookmarks "$WORK/bookmarks.html" --top-level >/dev/null
  cli+=($(( $(now_ms) - start )))
  out="$("$WINDOW" "$WORK/bookmarks.html" "$WORK/window")"
  window+=("$(awk '/window-import-ms/ {print $2}' <<<"$out")")
  stalls+=("$(awk '/longest-stall-ms/ {print $2}' <<<"$out")")
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
mc=$(median "${cli[@]}"); mw=$(median "${window[@]}"); ms=$(median "${stalls[@]}")
echo "quillbox-cli import-bookmarks (100,000): median ${mc} ms  [${cli[*]}]"
echo "window import (same file):              median ${mw} ms  [${window[*]}]"
echo "longest event-loop stall in the window: median ${ms} ms  [${stalls[*]}]"
awk -v w="$mw" -v c="$mc" 'BEGIN { printf "ratio %.2f (target <= 1.20)\n", w / c }'
