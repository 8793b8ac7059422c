#!/usr/bin/env bash
# Cross-builds Hookwright for 64-bit Windows on Debian 12 and tests it under Wine.
#
#   scripts/windows.sh              # everything: Qt (once), the programs, the zip, the tests
#   scripts/windows.sh --libs-only  # only Qt and the libraries into the cache
#   scripts/windows.sh --no-tests   # programs and zip, no tests
#
# Qt 6.4.2 (qtbase: Core, Gui, Widgets, Test and the windows platform
# plugin), zlib, libpng and googletest are built from Debian's sources once
# into ~/.cache/hookwright (HOOKWRIGHT_CACHE overrides it); later runs reuse
# them and take minutes. The results:
#   build-windows/Hookwright/                    the runnable folder
#   build-windows/hookwright-<version>-win64.zip
#   build-windows/hookwright-<version>-setup.exe  the setup program (NSIS)
# The tests run under Wine: the engine tests, the GUI tests (on Qt's
# "minimal" platform: this Qt has no "offscreen" one) and the comparison of
# the outputs with the Linux build's (tests/windows/compare_outputs.sh, with
# a Linux hookwright-cli built into build-windows/linux).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
CACHE=${HOOKWRIGHT_CACHE:-$HOME/.cache/hookwright}
QT=$CACHE/qt-6.4.2-mingw64
DEPS=$CACHE/mingw64-deps
WORK=$CACHE/work
OUT=$ROOT/build-windows
JOBS=$(nproc)
MODE=${1:-all}
case "$MODE" in all|--libs-only|--no-tests) ;; *) echo "usage: $0 [--libs-only|--no-tests]" >&2; exit 2 ;; esac

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
step() { printf '\n== %s (%s)\n' "$*" "$(date +%T)"; }

# --- packages --------------------------------------------------------------
PACKAGES=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools wine64 cmake ninja-build
          dpkg-dev googletest qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n zip nsis xvfb xauth fonts-wine)
missing=()
for p in "${PACKAGES[@]}"; do dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p"); done
if ((${#missing[@]})); then
  step "Installing ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
export PATH=/usr/lib/wine:$PATH WINEDEBUG=-all WINEPREFIX=${WINEPREFIX:-$CACHE/wineprefix}
export HOOKWRIGHT_MINGW_ROOTS="$QT;$DEPS"
export PKG_CONFIG_LIBDIR=/nonexistent PKG_CONFIG_PATH=   # keep the host's .pc files out
TOOLCHAIN=$ROOT/cmake/mingw-w64.cmake
HOSTQT=(-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)

# --- Debian sources (a deb-src entry is added for the run when there is none) --
SRC_LIST=/etc/apt/sources.list.d/hookwright-deb-src.sources
remove_src_list() {
  if [ -f "$SRC_LIST" ]; then $SUDO rm -f "$SRC_LIST"; $SUDO apt-get update -qq || true; fi
}
fetch_sources() {   # package names; unpacks them into $WORK/src
  mkdir -p "$WORK/src"
  if ! grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    local uri
    uri=$(grep -rhsE '^URIs:' /etc/apt/sources.list.d/*.sources | awk '{print $2}' | grep -v security | head -1)
    [ -n "$uri" ] || uri=$(grep -hsE '^deb ' /etc/apt/sources.list | awk '{print $2}' | head -1)
    [ -n "$uri" ] || uri=http://deb.debian.org/debian
    trap remove_src_list EXIT
    printf 'Types: deb-src\nURIs: %s\nSuites: bookworm\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' "$uri" \
      | $SUDO tee "$SRC_LIST" >/dev/null
    $SUDO apt-get update -qq
  fi
  (cd "$WORK/src" && apt-get source -qq "$@")
}

# --- Qt 6.4.2 for Windows ----------------------------------------------------
if [ ! -f "$QT/lib/cmake/Qt6/Qt6Config.cmake" ]; then
  step "Building Qt 6.4.2 for Windows into $QT (about 30 minutes on two cores)"
  rm -rf "$WORK/src"/qt6-base-* "$WORK/qt-build"
  fetch_sources qt6-base
  QTSRC=$(ls -d "$WORK"/src/qt6-base-6.4.2*/ | head -1)
  patch -d "$QTSRC" -p1 < "$ROOT/scripts/windows/qtbase-6.4.2-winplugin.patch"
  cmake -G Ninja -S "$QTSRC" -B "$WORK/qt-build" -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" "${HOSTQT[@]}" \
    -DCMAKE_INSTALL_PREFIX="$QT" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_pkg_config=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_androiddeployqt=OFF -DFEATURE_direct2d=OFF \
    -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_glib=OFF -DFEATURE_freetype=OFF \
    -DFEATURE_fontconfig=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF
  ninja -C "$WORK/qt-build" -j"$JOBS"
  cmake --install "$WORK/qt-build" >/dev/null
  rm -rf "$WORK/qt-build" "$QTSRC"
fi

# --- zlib, libpng (static, for the desktop's icons) and googletest -----------
if [ ! -f "$DEPS/lib/libpng.a" ] || [ ! -f "$DEPS/lib/libgtest.a" ]; then
  step "Building zlib, libpng and googletest for Windows into $DEPS"
  rm -rf "$WORK"/src/zlib-* "$WORK"/src/libpng1.6-* "$WORK/zlib-build" "$WORK/png-build" "$WORK/gtest-build"
  fetch_sources zlib libpng1.6
  ZSRC=$(ls -d "$WORK"/src/zlib-*/ | head -1)
  PSRC=$(ls -d "$WORK"/src/libpng1.6-*/ | head -1)
  cmake -G Ninja -S "$ZSRC" -B "$WORK/zlib-build" -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release >/dev/null
  ninja -C "$WORK/zlib-build" zlibstatic >/dev/null   # its install step wants a .rc the Debian source lacks
  mkdir -p "$DEPS/lib" "$DEPS/include"
  cp "$WORK/zlib-build/libzlibstatic.a" "$DEPS/lib/libz.a"
  cp "$ZSRC/zlib.h" "$WORK/zlib-build/zconf.h" "$DEPS/include/"
  cmake -G Ninja -S "$PSRC" -B "$WORK/png-build" -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$DEPS" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_LIBRARY="$DEPS/lib/libz.a" -DZLIB_INCLUDE_DIR="$DEPS/include" >/dev/null
  ninja -C "$WORK/png-build" install >/dev/null
  cmake -G Ninja -S /usr/src/googletest -B "$WORK/gtest-build" -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$DEPS" -DBUILD_SHARED_LIBS=OFF -Dgtest_disable_pthreads=OFF >/dev/null
  ninja -C "$WORK/gtest-build" install >/dev/null
  rm -rf "$WORK/zlib-build" "$WORK/png-build" "$WORK/gtest-build" "$ZSRC" "$PSRC"
fi
remove_src_list; trap - EXIT
[ "$MODE" = --libs-only ] && { echo "Qt and the libraries are in $CACHE"; exit 0; }

# --- Hookwright ----------------------------------------------------------------
TESTS=ON; [ "$MODE" = --no-tests ] && TESTS=OFF
COMPARE=()
if [ "$TESTS" = ON ]; then
  step "Building the Linux hookwright-cli to compare with"
  (unset PKG_CONFIG_LIBDIR PKG_CONFIG_PATH
   cmake -G Ninja -S "$ROOT" -B "$OUT/linux" -DCMAKE_BUILD_TYPE=Release -DHOOKWRIGHT_BUILD_TESTS=OFF \
     -DHOOKWRIGHT_BUILD_BENCH=OFF -DHOOKWRIGHT_BUILD_GUI=OFF >/dev/null
   ninja -C "$OUT/linux" -j"$JOBS" hookwright-cli)
  COMPARE=(-DHOOKWRIGHT_COMPARE_CLI="$OUT/linux/src/hookwright-cli")
  # The Wine prefix is made before the build: the build lists the engine
  # tests by running them.
  wine64 wineboot -i >/dev/null 2>&1 || true
fi

step "Building hookwright.exe and hookwright-cli.exe"
cmake -G Ninja -S "$ROOT" -B "$OUT/build" -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" "${HOSTQT[@]}" \
  -DCMAKE_PREFIX_PATH="$QT" -DCMAKE_BUILD_TYPE=Release -DHOOKWRIGHT_BUILD_TESTS=$TESTS \
  -DHOOKWRIGHT_BUILD_BENCH=OFF -DCMAKE_CROSSCOMPILING_EMULATOR="$ROOT/scripts/windows/wine-run" \
  -DHOOKWRIGHT_UI_TEST_PLATFORM=minimal:enable_fonts "${COMPARE[@]}" >/dev/null
ninja -C "$OUT/build" -j"$JOBS"

step "Laying out $OUT/Hookwright"
APP=$OUT/Hookwright
rm -rf "$APP" && mkdir -p "$APP/platforms" "$APP/styles" "$APP/imageformats"
cp "$OUT/build/src/hookwright.exe" "$OUT/build/src/hookwright-cli.exe" "$OUT/build/src/hookwright-preview.exe" "$APP/"
cp "$QT"/bin/Qt6Core.dll "$QT"/bin/Qt6Gui.dll "$QT"/bin/Qt6Widgets.dll "$APP/"
cp "$QT/plugins/platforms/qwindows.dll" "$APP/platforms/"
cp "$QT/plugins/styles/qwindowsvistastyle.dll" "$APP/styles/"
cp "$QT/plugins/imageformats/qico.dll" "$APP/imageformats/" 2>/dev/null || rmdir "$APP/imageformats"
# Qt's own German texts (the file dialog, the standard buttons): .qm files
# are the same on every system, so Debian's qt6-translations-l10n has it.
mkdir -p "$APP/translations"
cp /usr/share/qt6/translations/qtbase_de.qm "$APP/translations/"
GCCDIR=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
cp "$GCCDIR/libstdc++-6.dll" "$GCCDIR/libgcc_s_seh-1.dll" /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$APP/"
# No debug information in what is shipped: libstdc++ alone is 23 MB with it.
find "$APP" -type f \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
# The licences: Hookwright's, and each shipped component's with where its
# source is.
QT_VERSION=$(sed -n 's/^set(PACKAGE_VERSION "\([0-9.]*\)")/\1/p' "$QT/lib/cmake/Qt6/Qt6ConfigVersionImpl.cmake")
bash "$ROOT/scripts/windows/licences.sh" "$APP/LICENSES" "$QT_VERSION"
VERSION=$(sed -n 's/^project(Hookwright VERSION \([0-9.]*\).*/\1/p' "$ROOT/CMakeLists.txt")
ZIP=$OUT/hookwright-$VERSION-win64.zip
rm -f "$ZIP" && (cd "$OUT" && zip -qr "$ZIP" Hookwright)
echo "Wrote $ZIP"
# The setup program (NSIS): a per-user install with a Start-menu entry,
# the .pbm association and an uninstaller.
cp "$ROOT/resources/hookwright.ico" "$OUT/hookwright.ico"
bash "$ROOT/scripts/windows/make-setup.sh" "$APP" "$VERSION" "$OUT/hookwright-$VERSION-setup.exe"

if [ "$TESTS" = ON ]; then
  step "Running the tests under Wine"
  # The Wine server and Wine's own services start here, not with the first
  # test: a test that starts them now and then does not end after its last
  # line (its process outlives it until CTest's timeout). The server stays
  # for the whole run and goes afterwards.
  wineserver -p </dev/null >/dev/null 2>&1 || true   # one that runs already (exit 2) serves as well
  wine64 wineboot </dev/null >/dev/null 2>&1 || true
  # scripts/windows/wine-run gives each test Qt's and the compiler's DLLs.
  status=0
  ctest --test-dir "$OUT/build" -j"$JOBS" --output-on-failure || status=$?
  wineserver -k >/dev/null 2>&1 || true
  [ "$status" -eq 0 ] || exit "$status"

  step "Checking what is shipped"
  # Stripped, and small: no debug section in any program or DLL, and the
  # unpacked folder under 35 MB.
  while IFS= read -r -d '' binary; do
    if x86_64-w64-mingw32-objdump -h "$binary" | grep -q ' \.debug_'; then
      echo "FAIL: ${binary#"$OUT"/} carries debug information" >&2
      exit 1
    fi
  done < <(find "$APP" -type f \( -name '*.exe' -o -name '*.dll' \) -print0)
  size_kb=$(du -sk "$APP" | cut -f1)
  ((size_kb < 35 * 1024)) || { echo "FAIL: the program folder is ${size_kb} KB, more than 35 MB" >&2; exit 1; }
  echo "The program folder: ${size_kb} KB, every binary stripped"
  # The setup program installs, runs and uninstalls in a fresh Wine prefix.
  bash "$ROOT/tests/windows/setup_test.sh" "$OUT/hookwright-$VERSION-setup.exe" "$APP"
fi
step "Done"
