#!/usr/bin/env bash
# Home with 2,000 categories against an empty library: the real window
# (offscreen) is started on each library in turn, alternately, and reports
# the time until home has drawn its content (its first cards; for the empty
# library its welcome) and its resident memory then. Prints the medians per
# library size and their ratios to the empty library's.
# Usage: bench/home_vs_empty.sh [BUILD_DIR] [RUNS] [LINKS...]
#   default LINKS: 10000 100000 1000000 (each in 2,000 categories)
set -euo pipefail
BUILD="${1:-build}"
RUNS="${2:-7}"
shift $(( $# > 2 ? 2 : $# ))
SIZES=("$@")
((${#SIZES[@]})) || SIZES=(10000 100000 1000000)
HERE="$(cd "$(dirname "$0")" && pwd)"
APP="$BUILD/src/host/quillbox"
[[ -x "$APP" ]] || { echo "no $APP: build first" >&2; exit 1; }

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
# Pinned to three cores when taskset is there (util-linux, on every Debian).
PIN=()
if command -v taskset >/dev/null; then PIN=(taskset -c 0-2); fi

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" QT_QUICK_BACKEND=software
export QUILLBOX_EXIT_AT_HOME_CONTENT=1

# One start on the library in folder $1: prints "ms kib".
run_once() {
  local dir="$1" out
  out="$(QUILLBOX_INSTANCE_KEY="bench-home-$$-$RANDOM" QUILLBOX_DATA_DIR="$dir" \
         timeout 120 "${PIN[@]}" "$APP" 2>/dev/null || true)"
  awk '/^home-content-ms/ {ms=$2} /^home-rss-kb/ {kb=$2} END {print (ms ? ms : "NA"), (kb ? kb : "NA")}' <<<"$out"
}
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }

# The empty library: a folder without a library file, as on a first start.
mkdir -p "$WORK/empty"
printf '%-28s %10s %10s %8s %8s\n' "library" "home ms" "RSS MB" "time x" "RSS x"
for n in "${SIZES[@]}"; do
  dir="$WORK/lib-$n"
  mkdir -p "$dir"
  python3 "$HERE/make_library.py" "$dir/quill_keeper.sqlite" "$n" 2000
  rm -rf "$WORK/empty"; mkdir -p "$WORK/empty"
  ms_l=(); kb_l=(); ms_e=(); kb_e=()
  for _ in $(seq "$RUNS"); do
    read -r ms kb < <(run_once "$dir"); ms_l+=("$ms"); kb_l+=("$kb")
    rm -rf "$WORK/empty"; mkdir -p "$WORK/empty"
    read -r ms kb < <(run_once "$WORK/empty"); ms_e+=("$ms"); kb_e+=("$kb")
  done
  if printf '%s\n' "${ms_l[@]}" "${ms_e[@]}" | grep -q NA; then
    echo "a start did not reach home content: library ${ms_l[*]} / empty ${ms_e[*]}" >&2
    exit 1
  fi
  ml=$(median "${ms_l[@]}"); me=$(median "${ms_e[@]}")
  kl=$(median "${kb_l[@]}"); ke=$(median "${kb_e[@]}")
  top=$(python3 -c "import sqlite3,sys; print(sqlite3.connect(sys.argv[1]).execute('select count(*) from categories where parent_id is null').fetchone()[0])" "$dir/quill_keeper.sqlite")
  awk -v n="$n" -v top="$top" -v ml="$ml" -v me="$me" -v kl="$kl" -v ke="$ke" 'BEGIN {
    printf "%-28s %10d %10.0f\n", "empty library", me, ke / 1024
    printf "%-28s %10d %10.0f %8.2f %8.2f\n", n " links, " top " top level", ml, kl / 1024, ml / me, kl / ke
  }'
  echo "  runs (ms): library [${ms_l[*]}]  empty [${ms_e[*]}]"
  rm -rf "$dir"
done
echo "targets: time x <= 1.30, RSS at home <= 250 MB"
