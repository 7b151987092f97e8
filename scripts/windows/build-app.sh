# Part of scripts/windows/build (sourced): Quillbox itself, the app folder
# dist/Quillbox/, the installer and the portable zip. Expects PREFIX, ROOT,
# HERE, JOBS, NICE and TRIPLE from the caller.

APP_BUILD="${QUILLBOX_WINDOWS_BUILD_DIR:-$ROOT/build-windows}"
DIST="$ROOT/dist"
APP_DIR="$DIST/Quillbox"

app_version() {
  sed -n 's/^project(Quillbox VERSION \([0-9.]*\).*/\1/p' "$ROOT/CMakeLists.txt"
}

build_app() {
  # The build reads the icon font and the text fonts the Linux setup installs.
  "$ROOT/scripts/setup-deps"
  log "Quillbox for Windows in $APP_BUILD"
  # Qt's own catalogs (Debian's, the same sources), where the Windows Qt
  # looks for them: the test programs run from the build tree use them.
  mkdir -p "$PREFIX/translations"
  cp -u /usr/share/qt6/translations/{qt,qtbase,qtdeclarative}_{ar,en}.qm "$PREFIX/translations/" 2>/dev/null || true
  export QUILLBOX_WINDOWS_PREFIX="$PREFIX"
  # A new dependency cache (other source versions) needs a fresh configure.
  if [ -f "$APP_BUILD/CMakeCache.txt" ] && ! grep -qx "QUILLBOX_WINDOWS_PREFIX:UNINITIALIZED=$PREFIX\|QUILLBOX_WINDOWS_PREFIX:PATH=$PREFIX\|QUILLBOX_WINDOWS_PREFIX:STRING=$PREFIX" "$APP_BUILD/CMakeCache.txt"; then
    rm -rf "$APP_BUILD"
  fi
  # Qt's toolchain file names the MinGW one of the tree that built the
  # cache, which may be another checkout: this tree names its own.
  if [ ! -f "$APP_BUILD/build.ninja" ]; then
    "${NICE[@]}" cmake -S "$ROOT" -B "$APP_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$PREFIX/lib/cmake/Qt6/qt.toolchain.cmake" \
      -DQT_CHAINLOAD_TOOLCHAIN_FILE="$HERE/mingw-toolchain.cmake" \
      -DQUILLBOX_WINDOWS_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" \
      -DQt6LinguistTools_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6LinguistTools \
      -DQUILLBOX_BUILD_BENCH=OFF -DQUILLBOX_BUILD_TESTS="${QUILLBOX_WINDOWS_TESTS:-ON}" \
      >"$CACHE/work/quillbox-configure.log" 2>&1 \
      || { tail -40 "$CACHE/work/quillbox-configure.log"; die "configuring Quillbox failed"; }
  fi
  "${NICE[@]}" cmake --build "$APP_BUILD" -j "$JOBS"
}

# What windeployqt would copy, for a cross build: the programs, every DLL
# they load (found by their import tables, from the Qt and library prefix and
# the MinGW runtime), the platform, style-free image and TLS plugins, the QML
# modules the screens import, and Qt's own Arabic and English translations.
layout_dist() {
  log "laying out $APP_DIR"
  rm -rf "$APP_DIR" && mkdir -p "$APP_DIR"
  cp "$APP_BUILD/src/host/quillbox.exe" "$APP_BUILD/src/cli/quillbox-cli.exe" "$APP_BUILD/src/host/quillbox-native-host.exe" \
     "$APP_BUILD"/src/host/io.github.quillbox.native_host.*.json "$APP_DIR/"
  python3 "$HERE/deploy.py" --prefix "$PREFIX" --dest "$APP_DIR" \
    --search "$PREFIX/bin" --search "$PREFIX/lib" \
    --search "/usr/lib/gcc/$TRIPLE/12-posix" --search "/usr/$TRIPLE/lib" \
    --objdump "$TRIPLE-objdump" --strip "$TRIPLE-strip" \
    --plugin platforms/qwindows --plugin imageformats/qico --plugin imageformats/qjpeg \
    --plugin imageformats/qgif --plugin tls/qschannelbackend \
    --qml QtQuick --qml QtQml --qml QtQuick/Controls --qml QtQuick/Layouts --qml QtQuick/Window \
    --qml QtQuick/Templates --qml QtQuick/Shapes --qml QtQuick/Dialogs --qml QtQml/Models \
    --qml QtQml/WorkerScript --qml QtQuick/Controls/Basic --qml QtQuick/Controls/impl \
    --qml QtQuick/Controls/Basic/impl --qml 'QtQuick/Dialogs/quickimpl/**' \
    --translations /usr/share/qt6/translations \
    "$APP_DIR/quillbox.exe" "$APP_DIR/quillbox-cli.exe" "$APP_DIR/quillbox-native-host.exe"
  cat >"$APP_DIR/qt.conf" <<'EOF'
[Paths]
Prefix = .
Plugins = plugins
QmlImports = qml
Translations = translations
EOF
  log "app folder: $(du -sh "$APP_DIR" | cut -f1) ($(find "$APP_DIR" -type f | wc -l) files)"
}

make_packages() {
  local version; version="$(app_version)"
  local setup="$DIST/Quillbox-Setup-$version.exe" zipfile="$DIST/Quillbox-$version-portable.zip"
  log "installer and portable zip"
  rm -f "$setup" "$zipfile"
  makensis -V2 -DVERSION="$version" -DSOURCE_DIR="$APP_DIR" -DOUTFILE="$setup" \
    -DICON="$ROOT/src/host/windows/quillbox.ico" "$ROOT/packaging/windows/quillbox.nsi" >&2
  (cd "$DIST" && zip -q -r -9 "$zipfile" Quillbox)
  printf 'installed folder  %8d KiB  %s\n' "$(du -sk "$APP_DIR" | cut -f1)" "$APP_DIR"
  printf 'installer         %8d KiB  %s\n' "$(($(stat -c %s "$setup") / 1024))" "$setup"
  printf 'portable zip      %8d KiB  %s\n' "$(($(stat -c %s "$zipfile") / 1024))" "$zipfile"
}
