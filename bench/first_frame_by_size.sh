#!/usr/bin/env bash
# The window's first drawn frame on a 1,000,000-link library against a
# 10,000-link one (2,000 categories each, search indexes built), run
# alternately, pinned to one core when taskset is there; medians and the
# ratio. Target <= 1.1: before the first frame the window runs only its
# settings query, whatever the library holds.
#   bench/first_frame_by_size.sh [BUILD_DIR] [RUNS]   (default: ./build 11)
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
RUNS="${2:-11}"
APP="$BUILD/src/host/quillbox"
CLI="$BUILD/src/cli/quillbox-cli"
[ -x "$APP" ] && [ -x "$CLI" ] || { echo "missing $APP or $CLI: cmake --build $BUILD" >&2; exit 1; }
PIN=()
command -v taskset >/dev/null && PIN=(taskset -c "$(( $(nproc) > 2 ? 2 : 0 ))")
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
for n in 10000 1000000; do
  mkdir -p "$WORK/$n"
  echo "Writing the $n-link library..."
  python3 "$ROOT/bench/make_library.py" "$WORK/$n/quill_keeper.sqlite" "$n" 2000
  "$CLI" --data-dir "$WORK/$n" search "page 1" >/dev/null # builds its search index
done
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" QT_QUICK_BACKEND=software QUILLBOX_EXIT_AT_FIRST_FRAME=1
frame() { QUILLBOX_INSTANCE_KEY="bench-$$-$1" QUILLBOX_DATA_DIR="$WORK/$1" "${PIN[@]}" "$APP" 2>/dev/null | awk '/first-frame-ms/ {print $2}'; }
small=(); large=()
for _ in $(seq "$RUNS"); do
  small+=("$(frame 10000)")
  large+=("$(frame 1000000)")
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
ms=$(median "${small[@]}"); ml=$(median "${large[@]}")
echo "first frame, 10,000 links:     median ${ms} ms  [${small[*]}]"
echo "first frame, 1,000,000 links:  median ${ml} ms  [${large[*]}]"
awk -v a="$ml" -v b="$ms" 'BEGIN { printf "first frame 1M / 10k: ratio %.2f (target <= 1.10)\n", a / b }'
