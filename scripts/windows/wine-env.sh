# Sourced by scripts/windows/test and scripts/windows/smoke: a Wine prefix of
# this project's own under the cache, set up once (Windows 10, the Qt
# settings), and the paths the programs built here load their DLLs from.
#
# Wine passes no environment variable whose name starts with QT_ to the
# Windows program, so Qt's settings go into the prefix's HKCU\Environment.
# A prefix whose wineserver ran without a display gives later window runs
# none: headless runs and window runs use separate prefixes.

WINE64="${WINE64:-/usr/lib/wine/wine64}"
[ -x "$WINE64" ] || WINE64="$(command -v wine64 || true)"
[ -n "$WINE64" ] || { echo "wine64 is not installed (scripts/windows/build installs it)" >&2; exit 1; }
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko installer dialogs: nothing here needs them.
export WINEDLLOVERRIDES="mscoree,mshtml="

to_windows_path() { printf 'Z:%s' "$(printf '%s' "$1" | tr '/' '\\')"; }

# wine_prefix NAME KEY=VALUE... : uses ~/.cache/quillbox-windows/wine-NAME,
# creating it when missing, with the given variables in HKCU\Environment.
wine_prefix() {
  local name=$1; shift
  export WINEPREFIX="$CACHE/wine-$name"
  local wanted; wanted="$(printf '%s\n' "$@")"
  if [ ! -f "$WINEPREFIX/.quillbox-ready" ] || [ "$(cat "$WINEPREFIX/.quillbox-ready")" != "$wanted" ]; then
    mkdir -p "$WINEPREFIX"
    "$WINE64" wineboot -i >/dev/null 2>&1 || true
    "$WINE64" winecfg -v win10 >/dev/null 2>&1 || true
    local kv
    for kv in "$@"; do
      "$WINE64" reg add 'HKCU\Environment' /v "${kv%%=*}" /t REG_SZ /d "${kv#*=}" /f >/dev/null 2>&1
    done
    "${WINE64%64}server" -w 2>/dev/null || wineserver -w 2>/dev/null || true
    printf '%s' "$wanted" >"$WINEPREFIX/.quillbox-ready"
  fi
}

# The DLL folders of the dependency cache and the MinGW runtime.
dll_path() {
  local p out=""
  for p in "$PREFIX/bin" "$PREFIX/lib" "/usr/lib/gcc/x86_64-w64-mingw32/12-posix" "/usr/x86_64-w64-mingw32/lib"; do
    out="$out${out:+;}$(to_windows_path "$p")"
  done
  printf '%s' "$out"
}

stop_wine() { "${WINE64%64}server" -k 2>/dev/null || wineserver -k 2>/dev/null || true; }
