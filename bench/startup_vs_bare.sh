#!/usr/bin/env bash
# Start-up to the first drawn frame: quillbox on a 100,000-link library versus
# a bare Qt Quick window of the same size, run alternately; prints medians and
# the ratio. Usage: bench/startup_vs_bare.sh [BUILD_DIR] [RUNS]
set -euo pipefail
BUILD="${1:-build}"
RUNS="${2:-11}"
DATA="$(mktemp -d)"
trap 'rm -rf "$DATA"' EXIT
python3 "$(dirname "$0")/make_library.py" "$DATA/quill_keeper.sqlite" 100000 2000
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" QT_QUICK_BACKEND=software
export QUILLBOX_INSTANCE_KEY="bench-$$" QUILLBOX_DATA_DIR="$DATA" QUILLBOX_EXIT_AT_FIRST_FRAME=1
app=(); bare=()
for _ in $(seq "$RUNS"); do
  app+=("$("$BUILD/src/host/quillbox" 2>/dev/null | awk '/first-frame-ms/ {print $2}')")
  bare+=("$("$BUILD/bench/quillbox-bare-window" 2>/dev/null | awk '/first-frame-ms/ {print $2}')")
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
ma=$(median "${app[@]}"); mb=$(median "${bare[@]}")
echo "quillbox first frame (100,000 links): median ${ma} ms  [${app[*]}]"
echo "bare Qt Quick window first frame:     median ${mb} ms  [${bare[*]}]"
awk -v a="$ma" -v b="$mb" 'BEGIN { printf "ratio %.2f (target <= 1.30)\n", a / b }'
