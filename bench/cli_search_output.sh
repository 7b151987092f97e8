#!/usr/bin/env bash
# quillbox-cli search on a 1,000,000-link library with a query that finds
# about 45,000 links ("s page 1"): the time of the query itself (the store's
# search and the categories' paths) and the time the output takes on top of
# it, as the CLI reports them with QUILLBOX_CLI_TIMINGS, for text and JSON.
# The first search builds the index and is reported apart.
#
#   bench/cli_search_output.sh [BUILD_DIR]      (default: ./build)
#
# Target: the output well under 100 ms beyond the query.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
CLI="$BUILD/src/cli/quillbox-cli"
[ -x "$CLI" ] || { echo "missing $CLI: cmake --build $BUILD --target quillbox-cli" >&2; exit 1; }

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
echo "Writing the 1,000,000-link library..."
python3 "$ROOT/bench/make_library.py" "$WORK/quill_keeper.sqlite" 1000000 2000
QUERY="s page 1"

start=$(date +%s.%N)
first=$( { env QUILLBOX_CLI_TIMINGS=1 "$CLI" --data-dir "$WORK" search "$QUERY" >/dev/null; } 2>&1 | tail -1 )
echo "first search, building the index: $first; $(python3 -c "print(round($(date +%s.%N) - $start, 2))") s in all"
for format in text json; do
  args=(search "$QUERY"); [ "$format" = json ] && args=(--json search "$QUERY")
  for run in 1 2 3; do
    line=$( { env QUILLBOX_CLI_TIMINGS=1 "$CLI" --data-dir "$WORK" "${args[@]}" >"$WORK/out.$format"; } 2>&1 | tail -1 )
    echo "$format run $run: $line, $(wc -c <"$WORK/out.$format") bytes"
  done
done
