#!/usr/bin/env bash
# Drives the real window through every scenario of quillbox-window-probe
# over a small generated library and checks what each one reports against
# the library itself (top-level categories on home, the links of the opened
# category, the answer of "_", today's backup file). It keeps the probe
# able to drive the window while the screens change; no timing is checked.
#
#   bench/window_probe_check.sh PROBE
set -euo pipefail
PROBE="$1"
HERE="$(cd "$(dirname "$0")" && pwd)"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software QUILLBOX_INSTANCE_KEY="probe-check-$$"
python3 "$HERE/make_library.py" "$WORK/library.sqlite" 300 40 7 120
DB="$WORK/library.sqlite"
top=$(sqlite3 "$DB" "SELECT COUNT(*) FROM categories WHERE parent_id IS NULL AND deleted_at IS NULL")
big=$(sqlite3 "$DB" "SELECT category_id FROM links GROUP BY category_id ORDER BY COUNT(*) DESC LIMIT 1")
status=0

# probe NAME ARGS...: the scenario's output, over a fresh copy of the library.
probe() {
  local dir="$WORK/$1"; shift
  mkdir -p "$dir"
  cp "$DB" "$dir/quill_keeper.sqlite"
  "$PROBE" "$dir" "$@" 2>"$dir.err" || { echo "FAIL: $* exited $?:" >&2; cat "$dir.err" >&2; return 1; }
}
# expect OUTPUT NAME WANT: the figure NAME is WANT ("+" for any value above 0).
expect() {
  local got
  got=$(awk -v n="$2" '$1 == n {print $2}' <<<"$1")
  if [ -z "$got" ]; then
    echo "FAIL: no $2" >&2; status=1
  elif [ "$3" = "+" ]; then
    awk -v g="$got" 'BEGIN {exit !(g > 0)}' || { echo "FAIL: $2 is $got" >&2; status=1; }
  elif ! awk -v g="$got" -v w="$3" 'BEGIN {exit !(g == w)}'; then
    echo "FAIL: $2 is $got, expected $3" >&2; status=1
  else
    echo "ok: $2 $got"
  fi
}

out=$(probe home home)
expect "$out" home-categories "$top"
expect "$out" home-content-ms +
expect "$out" home-rss-kib +

out=$(probe backup backup)
for f in backup-ms backup-rss-before-kib backup-rss-peak-kib backup-rss-after-kib; do expect "$out" $f +; done
if ! ls "$WORK/backup/backups/"* >/dev/null 2>&1; then echo "FAIL: no backup file written" >&2; status=1; fi

out=$(probe category category "$big")
expect "$out" category-links 120
for f in category-first-screen-ms category-rss-before-kib category-rss-after-leaving-kib; do expect "$out" $f +; done

out=$(probe search search _ ag)
expect "$out" search-results 340
for f in search-first-ms search-first-screen-ms refine-keystroke-median-ms; do expect "$out" $f +; done

exit $status
