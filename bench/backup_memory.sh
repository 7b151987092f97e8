#!/usr/bin/env bash
# Memory of the automatic daily backup on libraries of 100,000 and 1,000,000
# links in 2,000 categories (made by bench/make_library.py), streamed into
# its file beside the whole document built in memory first; see
# bench/bench_backup_memory.cpp for what is measured.
#
#   [RUNS=N] [SIZES="100000 1000000"] bench/backup_memory.sh [BUILD_DIR]
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
BENCH="$BUILD/bench/bench_backup_memory"
[ -x "$BENCH" ] || { echo "missing $BENCH: cmake --build $BUILD --target bench_backup_memory" >&2; exit 1; }

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
for n in ${SIZES:-100000 1000000}; do
  python3 "$ROOT/bench/make_library.py" "$WORK/library-$n.sqlite" "$n" 2000
  taskset -c 0-2 "$BENCH" "$WORK/library-$n.sqlite" "${RUNS:-3}"
done
