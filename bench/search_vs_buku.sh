#!/usr/bin/env bash
# Search on the 100,000-link library, in one run: the indexed search and the
# plain LIKE scan (bench_search_index, 200 random queries, median and 95th
# percentile), and buku's in-process substring search over the same links
# and queries.
#
#   bench/search_vs_buku.sh [BUILD_DIR]      (default: ./build)
#
# Target: the indexed search's median <= 10 ms, and below both others.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
BENCH="$BUILD/bench/bench_search_index"
[ -x "$BENCH" ] || { echo "missing $BENCH: cmake --build $BUILD --target bench_search_index" >&2; exit 1; }

# The peer is a bench-only dependency, installed here and not by scripts/setup-deps.
if ! /usr/bin/python3 -c "import bs4, certifi, urllib3, html5lib, cryptography" 2>/dev/null || [ ! -x /usr/bin/buku ]; then
  SUDO=""; [ "$(id -u)" != 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq buku python3-bs4 python3-certifi python3-urllib3 \
    python3-html5lib python3-cryptography >/dev/null
fi

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
"$BENCH" --export "$WORK"
/usr/bin/python3 "$ROOT/bench/search_vs_buku.py" "$WORK"
read -r qmed qp95 smed sp95 <"$WORK/quillbox.txt"
read -r bmed bp95 <"$WORK/buku.txt"
echo
printf '%-22s %10s %10s\n' "" "median ms" "p95 ms"
printf '%-22s %10.2f %10.2f\n' "indexed search" "$qmed" "$qp95"
printf '%-22s %10.2f %10.2f\n' "LIKE scan" "$smed" "$sp95"
printf '%-22s %10.2f %10.2f\n' "buku substring search" "$bmed" "$bp95"
awk -v q="$qmed" -v b="$bmed" -v qp="$qp95" -v bp="$bp95" \
  'BEGIN { printf "indexed / buku: median %.3fx, p95 %.3fx\n", q / b, qp / bp }'
