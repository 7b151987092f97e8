#!/usr/bin/env bash
# quillbox-cli search on a 1,000,000-link library, side by side with a bare
# sqlite3 LIKE scan over the same rows (the same WHERE, every column, no
# ORDER BY), pinned to one core, alternating, five runs each, medians:
#   - a common syllable ("s page 1", about 45,000 links) and a selective
#     query ("page 12345", 11 links): the whole CLI process against the
#     sqlite3 process (targets <= 1.0x for every query, <= 0.2x for
#     selective ones);
#   - the output on top of the query, as the CLI reports it with
#     QUILLBOX_CLI_TIMINGS, for text and JSON (target <= 60 ms for JSON).
# The first search builds the index and is reported apart, with its CPU time.
#
#   bench/cli_search_output.sh [BUILD_DIR] [LINKS]   (default: ./build 1000000)
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
LINKS="${2:-1000000}"
CLI="$BUILD/src/cli/quillbox-cli"
[ -x "$CLI" ] || { echo "missing $CLI: cmake --build $BUILD --target quillbox-cli" >&2; exit 1; }
command -v sqlite3 >/dev/null || { echo "missing sqlite3 (apt-get install sqlite3)" >&2; exit 1; }
PIN=()
command -v taskset >/dev/null && PIN=(taskset -c "$(( $(nproc) > 2 ? 2 : 0 ))")

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
echo "Writing the $LINKS-link library..."
python3 "$ROOT/bench/make_library.py" "$WORK/quill_keeper.sqlite" "$LINKS" 2000

now() { date +%s.%N; }
median() { python3 -c "import statistics,sys; print(statistics.median(float(x) for x in sys.argv[1:]))" "$@"; }

start=$(now)
first=$( { env QUILLBOX_CLI_TIMINGS=1 /usr/bin/env time -f "%U %S" "${PIN[@]}" "$CLI" --data-dir "$WORK" search "s page 1" >/dev/null; } 2>&1 | tail -2 | tr '\n' ' ' )
elapsed=$(python3 -c "print(round($(now) - $start, 2))")
echo "first search, building the index (target <= 3 s): $elapsed s in all; $first (last two: user and system CPU s)"

for QUERY in "s page 1" "page 12345"; do
  SQL="SELECT * FROM links WHERE deleted_at IS NULL AND (title LIKE '%$QUERY%' OR url LIKE '%$QUERY%' OR description LIKE '%$QUERY%')"
  cli=(); bare=()
  for run in 1 2 3 4 5; do
    t=$(now); "${PIN[@]}" "$CLI" --data-dir "$WORK" search "$QUERY" >/dev/null; cli+=("$(python3 -c "print($(now) - $t)")")
    t=$(now); "${PIN[@]}" sqlite3 "$WORK/quill_keeper.sqlite" "$SQL" >/dev/null; bare+=("$(python3 -c "print($(now) - $t)")")
  done
  c=$(median "${cli[@]}"); b=$(median "${bare[@]}")
  python3 -c "print('  \"%s\": quillbox-cli search %.0f ms / bare sqlite3 LIKE scan %.0f ms = %.2fx' % ('$QUERY', $c*1000, $b*1000, $c/$b))"
done

for format in text json; do
  args=(search "s page 1"); [ "$format" = json ] && args=(--json search "s page 1")
  outs=()
  for run in 1 2 3 4 5; do
    line=$( { env QUILLBOX_CLI_TIMINGS=1 "${PIN[@]}" "$CLI" --data-dir "$WORK" "${args[@]}" >"$WORK/out.$format"; } 2>&1 | tail -1 )
    outs+=("$(sed -E 's/.*output ([0-9.]+) ms.*/\1/' <<<"$line")")
  done
  echo "  $format output beyond the query: median $(median "${outs[@]}") ms over 5 runs, $(wc -c <"$WORK/out.$format") bytes"
done
