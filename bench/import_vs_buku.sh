#!/usr/bin/env bash
# Bookmark import, export and restore of a 100,000-link library, measured side
# by side in one run:
#   - quillbox-cli import-bookmarks against buku's import of the same file
#     (each bookmark's folder kept as a tag, so both keep where it was filed;
#     no auto-tag) and against the floor
#     (gumbo parse + raw SQLite insert, bench_import_floor);
#   - quillbox-cli export / restore against the floor (raw SQLite read/write
#     + nlohmann-json's own serialise/parse of the same document).
# Wall time and peak memory come from /usr/bin/time -v; each figure is the
# median of RUNS runs (default 3), each from an empty library.
#
#   [RUNS=N] bench/import_vs_buku.sh [BUILD_DIR]    (default: ./build, RelWithDebInfo)
#
# Targets: import >= 6x faster than buku and <= 1.5x the floor, peak memory
# <= 6x the file size, export and restore each <= 3x their floor.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
CLI="$BUILD/src/cli/quillbox-cli"
FLOOR="$BUILD/bench/bench_import_floor"
for bin in "$CLI" "$FLOOR"; do
  [ -x "$bin" ] || { echo "missing $bin: cmake --build $BUILD --target quillbox-cli bench_import_floor" >&2; exit 1; }
done

# The peer and the timer are bench-only dependencies, installed here and not
# by scripts/setup-deps.
missing=()
command -v buku >/dev/null 2>&1 || missing+=(buku)
[ -x /usr/bin/time ] || missing+=(time)
command -v bc >/dev/null 2>&1 || missing+=(bc)
if ((${#missing[@]})); then
  SUDO=""; [ "$(id -u)" != 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# measure NAME COMMAND... : runs RUNS times (default 3; the paths in FRESH are
# removed before each run, so every import starts from an empty library) and
# records the median wall seconds, the median CPU seconds (user + system) and
# the largest peak KiB. On a shared machine a single run can be off by a
# fifth either way; the median of a few is steadier, and the CPU time more so.
RUNS="${RUNS:-3}"
declare -A SECS CPU RSS IMPORT_BYTES
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
measure() {
  local name="$1"; shift
  local secs=() cpus=() peak=0 run
  for run in $(seq "$RUNS"); do
    # shellcheck disable=SC2086
    [ -n "${FRESH:-}" ] && rm -rf $FRESH
    /usr/bin/time -v -o "$WORK/$name.time" "$@" >"$WORK/$name.out" 2>"$WORK/$name.err" || {
      echo "$name failed:" >&2; cat "$WORK/$name.err" >&2; exit 1; }
    secs+=("$(awk -F': ' '/Elapsed \(wall clock\)/ {
        n = split($2, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i]; print s }' "$WORK/$name.time")")
    cpus+=("$(awk -F': ' '/User time|System time/ { s += $2 } END { print s }' "$WORK/$name.time")")
    local rss
    rss=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$WORK/$name.time")
    ((rss > peak)) && peak=$rss
  done
  SECS[$name]=$(median "${secs[@]}")
  CPU[$name]=$(median "${cpus[@]}")
  RSS[$name]=$peak
  printf '  %-16s wall %7.2f s  cpu %7.2f s  peak %8.1f MiB   (median of %d: %s s)\n' "$name" "${SECS[$name]}" \
    "${CPU[$name]}" "$(echo "${RSS[$name]} / 1024" | bc -l)" "$RUNS" "${secs[*]}"
}
ratio() { echo "$1 / $2" | bc -l; }
verdict() { # value op target
  if [ "$(echo "$1 $2 $3" | bc -l)" = 1 ]; then echo PASS; else echo FAIL; fi
}

count_links() { sqlite3 "$1" "SELECT COUNT(*) FROM links"; }

echo "Generating bookmark files (seeded)…"
python3 "$ROOT/bench/gen_bookmarks.py" 10000 "$WORK/bookmarks-10k.html"
python3 "$ROOT/bench/gen_bookmarks.py" 100000 "$WORK/bookmarks-100k.html"

for size in 10k 100k; do
  file="$WORK/bookmarks-$size.html"
  bytes=$(stat -c %s "$file")
  echo
  echo "== import of $size bookmarks ($(echo "$bytes / 1048576" | bc -l | xargs printf '%.1f') MiB) =="
  FRESH="$WORK/q-$size" measure "quillbox-$size" "$CLI" --data-dir "$WORK/q-$size" import-bookmarks "$file" --top-level
  mkdir -p "$WORK/buku-$size"
  # buku asks three questions on a plain import: no auto-tag, no merging of
  # tags, and yes to the folder as a tag, so that buku keeps the tree as
  # quillbox does. --nostdin (first) keeps it from taking the piped answers
  # as bookmarks to add.
  FRESH="$WORK/buku-$size/buku" measure "buku-$size" env XDG_DATA_HOME="$WORK/buku-$size" sh -c \
    "printf 'n\nn\ny\n' | buku --nostdin -i '$file'"
  FRESH="$WORK/floor-$size.sqlite*" measure "floor-$size" "$FLOOR" import "$file" "$WORK/floor-$size.sqlite"
  q_links=$(count_links "$WORK/q-$size/quill_keeper.sqlite")
  b_links=$(sqlite3 "$WORK/buku-$size/buku/bookmarks.db" "SELECT COUNT(*) FROM bookmarks")
  f_links=$(count_links "$WORK/floor-$size.sqlite")
  echo "  links stored: quillbox $q_links, buku $b_links, floor $f_links"
  echo "  floor phases: $(cat "$WORK/floor-$size.err")"
  IMPORT_BYTES[$size]=$bytes
done

echo
echo "== export and restore of the 100k library =="
LIB="$WORK/q-100k"
measure export "$CLI" --data-dir "$LIB" export "$WORK/export.json"
measure floor-export "$FLOOR" export "$LIB/quill_keeper.sqlite" "$WORK/floor-export.json"
FRESH="$WORK/q-restore" measure restore "$CLI" --data-dir "$WORK/q-restore" restore "$WORK/export.json" --yes
FRESH="$WORK/floor-restore.sqlite*" measure floor-restore "$FLOOR" restore "$WORK/export.json" "$WORK/floor-restore.sqlite"
echo "  floor phases: $(cat "$WORK/floor-export.err") / $(cat "$WORK/floor-restore.err")"
echo "  restored links: $(count_links "$WORK/q-restore/quill_keeper.sqlite") of $(count_links "$LIB/quill_keeper.sqlite")"

file_kib=$(( $(stat -c %s "$WORK/bookmarks-100k.html") / 1024 ))
memory=$(ratio "${RSS[quillbox-100k]}" "$file_kib")

# row LABEL NUMERATOR DENOMINATOR OP TARGET: the ratio on wall and CPU time.
row() {
  local w c
  w=$(ratio "${SECS[$2]}" "${SECS[$3]}")
  c=$(ratio "${CPU[$2]}" "${CPU[$3]}")
  printf '  %-28s wall %6.2fx %s   cpu %6.2fx %s   (target %s %s)\n' "$1" \
    "$w" "$(verdict "$w" "$4" "$5")" "$c" "$(verdict "$c" "$4" "$5")" "$4" "$5"
}

echo
echo "== ratios =="
row "import 100k: buku / quillbox" buku-100k quillbox-100k '>=' 6
row "import 100k: quillbox / floor" quillbox-100k floor-100k '<=' 1.5
printf '  %-28s %6.2fx %s   (target <= 6)\n' "import 100k: peak / file" "$memory" "$(verdict "$memory" '<=' 6)"
row "export 100k: quillbox / floor" export floor-export '<=' 3
row "restore 100k: quillbox / floor" restore floor-restore '<=' 3
# The targets are for 100,000 bookmarks; at 10,000, starting the process and
# opening the library weigh as much as the import itself.
info() { printf '  %-28s wall %6.2fx   cpu %6.2fx   (no target)\n' "$1" \
  "$(ratio "${SECS[$2]}" "${SECS[$3]}")" "$(ratio "${CPU[$2]}" "${CPU[$3]}")"; }
info "import 10k: buku / quillbox" buku-10k quillbox-10k
info "import 10k: quillbox / floor" quillbox-10k floor-10k
