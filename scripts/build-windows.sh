#!/usr/bin/env bash
# Builds Ortalis for 64-bit Windows from Debian's archive alone and packs it:
#   build-windows/Ortalis-<version>-win64.zip  the program folder, unpacked anywhere
#   build-windows/Ortalis-<version>-win64.msi  an installer for the current user
# Qt and libjpeg are cross-built from the Debian sources of the versions the host
# has, once per machine, into a cache outside the checkout
# (ORTALIS_WIN_CACHE, by default ~/.cache/ortalis-windows), one folder per
# version and set of options; later runs reuse them.
#   scripts/build-windows.sh [--third-party-only | --with-tests]
# --with-tests also builds build-windows/tests/ortalis_value_tests.exe, which the
# test command runs under Wine (scripts/windows/test-under-wine.sh).
# Run as root on a fresh machine: it installs what it lacks and lets apt fetch
# sources (deb-src) from the archive the machine already uses.
set -euo pipefail
# Read whole before it runs, so that editing the script during a long build
# cannot change what the running one does next.
{
ORTALIS_ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ORTALIS_ROOT/scripts/deps.sh"

# The cross compiler, the assembler libjpeg-turbo needs, the MSI maker, the icon
# tools, and what unpacks a Debian source package. The host's Qt supplies the
# code generators (moc, uic, rcc) the cross-built Qt and the program use.
ORTALIS_WINDOWS_PACKAGES="g++-mingw-w64-x86-64-posix nasm wixl msitools icoutils librsvg2-bin dpkg-dev xz-utils zip"
ortalis_install_deps $ORTALIS_WINDOWS_PACKAGES

WIN_CACHE=${ORTALIS_WIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ortalis-windows}
TOOLCHAIN="$ORTALIS_ROOT/scripts/windows/mingw-w64.cmake"
OUT="$ORTALIS_ROOT/build-windows"
jobs=$(nproc)
mkdir -p "$WIN_CACHE"
case "${1:-}" in
    --third-party-only) MODE=third-party ;;
    --with-tests) MODE=tests ;;
    "") MODE=package ;;
    *) echo "usage: $0 [--third-party-only | --with-tests]" >&2; exit 2 ;;
esac
# GoogleTest's sources, which the tests for Windows are built with.
[ "$MODE" = tests ] && ortalis_install_deps libgtest-dev

log() { echo "build-windows: $*"; }

# apt-get source needs deb-src entries; Debian's sources file lists the archive
# once, so the source packages come from the same place as the binaries.
ensure_deb_src() {
    apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package:' && return 0
    local f changed=0
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        if grep -q '^Types:' "$f" && grep '^Types:' "$f" | grep -vq 'deb-src'; then
            [ "$(id -u)" = 0 ] || { echo "Run as root: apt needs deb-src in the Types: line of $f" >&2; return 1; }
            sed -i '/^Types:/{/deb-src/!s/$/ deb-src/}' "$f"
            changed=1
        fi
    done
    [ $changed = 1 ] && apt-get update -q >/dev/null
    apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package:' || {
        echo "apt-get source cannot find qt6-base: add deb-src to the archive's Types: line" >&2; return 1; }
}

# fetch_source PACKAGE VERSION DIR: the Debian source, patched, unpacked in DIR.
fetch_source() {
    local pkg=$1 version=$2 dir=$3 tmp
    tmp=$(mktemp -d "$WIN_CACHE/src.XXXXXX")
    ensure_deb_src
    # apt drops privileges to _apt for the download; the folder must let it write.
    chmod 755 "$tmp"
    (cd "$tmp" && apt-get source -q "$pkg=$version" >"$tmp.log" 2>&1) || {
        cat "$tmp.log" >&2; rm -rf "$tmp" "$tmp.log"; return 1; }
    rm -f "$tmp.log"
    rm -rf "$dir"
    mv "$(find "$tmp" -mindepth 1 -maxdepth 1 -type d | head -1)" "$dir"
    rm -rf "$tmp"
}

host_version() { dpkg-query -W -f='${Version}' "$1"; }
upstream() { local v=${1#*:}; v=${v%-*}; echo "${v%+dfsg*}"; }
key_of() { printf '%s\n' "$@" | cat - "$TOOLCHAIN" | sha256sum | cut -c1-10; }

# libjpeg-turbo, static: the program is its only user.
JPEG_VERSION=$(host_version libjpeg62-turbo-dev)
JPEG_OPTIONS=(-DCMAKE_BUILD_TYPE=Release -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF
              -DWITH_JPEG8=OFF -DREQUIRE_SIMD=ON)
JPEG_PREFIX="$WIN_CACHE/libjpeg-turbo-$(upstream "$JPEG_VERSION")-$(key_of "$JPEG_VERSION" "${JPEG_OPTIONS[@]}")"

build_jpeg() {
    [ -f "$JPEG_PREFIX/.done" ] && return 0
    log "building libjpeg-turbo $JPEG_VERSION into $JPEG_PREFIX"
    local src="$JPEG_PREFIX.src"
    fetch_source libjpeg-turbo "$JPEG_VERSION" "$src"
    rm -rf "$JPEG_PREFIX" "$src/build"
    cmake -S "$src" -B "$src/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
        -DCMAKE_INSTALL_PREFIX="$JPEG_PREFIX" "${JPEG_OPTIONS[@]}" >"$JPEG_PREFIX.log" 2>&1 &&
    cmake --build "$src/build" -j "$jobs" >>"$JPEG_PREFIX.log" 2>&1 &&
    cmake --install "$src/build" >>"$JPEG_PREFIX.log" 2>&1 || {
        tail -30 "$JPEG_PREFIX.log" >&2; echo "libjpeg-turbo failed; the log: $JPEG_PREFIX.log" >&2; return 1; }
    mkdir -p "$JPEG_PREFIX/licenses"
    cp "$src/LICENSE.md" "$src/README.ijg" "$JPEG_PREFIX/licenses/"
    rm -rf "$src"
    touch "$JPEG_PREFIX/.done"
}

# Qt, shared (LGPL: users may put in Qt libraries of their own), with the host's
# tools. Only what the program uses; opengl stays an input rather than a feature
# (turning the feature off breaks the windows plugin in 6.4), tablet events go
# (Debian's tarball drops wintab), Direct2D stays (DirectWrite needs it).
QT_VERSION=$(host_version qt6-base-dev)
QT_OPTIONS=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
            -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
            -DINPUT_opengl=no -DFEATURE_tabletevent=OFF
            -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_testlib=OFF -DFEATURE_xml=OFF
            -DFEATURE_vulkan=OFF -DFEATURE_freetype=OFF -DFEATURE_icu=OFF -DFEATURE_jpeg=OFF)
QT_PREFIX="$WIN_CACHE/qtbase-$(upstream "$QT_VERSION")-$(key_of "$QT_VERSION" "${QT_OPTIONS[@]}")"

build_qt() {
    [ -f "$QT_PREFIX/.done" ] && return 0
    log "building Qt $QT_VERSION into $QT_PREFIX (about 15 minutes on 2 cores; log: $QT_PREFIX.log)"
    local src="$QT_PREFIX.src"
    fetch_source qt6-base "$QT_VERSION" "$src"
    rm -rf "$QT_PREFIX" "$src/build"
    cmake -S "$src" -B "$src/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
        -DCMAKE_INSTALL_PREFIX="$QT_PREFIX" "${QT_OPTIONS[@]}" >"$QT_PREFIX.log" 2>&1 &&
    cmake --build "$src/build" -j "$jobs" >>"$QT_PREFIX.log" 2>&1 &&
    cmake --install "$src/build" >>"$QT_PREFIX.log" 2>&1 || {
        tail -40 "$QT_PREFIX.log" >&2; echo "Qt failed; the log: $QT_PREFIX.log" >&2; return 1; }
    mkdir -p "$QT_PREFIX/licenses"
    cp -r "$src/LICENSES/." "$QT_PREFIX/licenses/"
    rm -rf "$src"
    touch "$QT_PREFIX/.done"
}

build_jpeg
build_qt
[ "$MODE" = third-party ] && exit 0

# The program, and with --with-tests the tests that run under Wine. Optimised
# as on Linux: g++ 12 at -O3 warns falsely about overlapping copies in std::string.
VERSION=$(sed -n 's/^project(Ortalis VERSION \([0-9.]*\).*/\1/p' "$ORTALIS_ROOT/CMakeLists.txt")
BUILD="$OUT/build"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
log "building Ortalis $VERSION"
cmake -S "$ORTALIS_ROOT" -B "$BUILD" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" "${launcher[@]}" \
    -DORTALIS_WIN_PREFIXES="$QT_PREFIX;$JPEG_PREFIX" -DCMAKE_PREFIX_PATH="$QT_PREFIX;$JPEG_PREFIX" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DORTALIS_WERROR=ON -DBUILD_TESTING=$([ "$MODE" = tests ] && echo ON || echo OFF) \
    -DCMAKE_INSTALL_PREFIX="$OUT/stage" >/dev/null
cmake --build "$BUILD" -j "$jobs"

# The program folder: what the program installs, Qt's libraries and the plugins
# it loads, the compiler's runtime, Qt's Ukrainian texts, and the licences.
NAME="Ortalis-$VERSION-win64"
STAGE="$OUT/stage/$NAME"
rm -rf "$OUT/stage"
cmake --install "$BUILD" --prefix "$STAGE" >/dev/null
mkdir -p "$STAGE/plugins/platforms" "$STAGE/plugins/styles" "$STAGE/translations" "$STAGE/licenses"
cp "$QT_PREFIX/plugins/platforms/qwindows.dll" "$STAGE/plugins/platforms/"
cp "$QT_PREFIX/plugins/styles/qwindowsvistastyle.dll" "$STAGE/plugins/styles/"
cp /usr/share/qt6/translations/qtbase_uk.qm "$STAGE/translations/"
# The picture's letters are DejaVu Sans on every system; Windows has no such face.
mkdir -p "$STAGE/fonts" "$STAGE/licenses/dejavu"
cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$STAGE/fonts/"
cp /usr/share/doc/fonts-dejavu-core/copyright "$STAGE/licenses/dejavu/"
cat >"$STAGE/qt.conf" <<'CONF'
[Paths]
Prefix = .
Plugins = plugins
Translations = translations
CONF

# Every library a program or plugin imports comes along, found among Qt's and
# the compiler's; what is found nowhere must be a part of Windows itself.
MINGW_DLLS="$(dirname "$(x86_64-w64-mingw32-gcc-posix -print-libgcc-file-name)") /usr/x86_64-w64-mingw32/lib"
WINDOWS_DLLS='^(kernel32|user32|gdi32|advapi32|shell32|ole32|oleaut32|comdlg32|comctl32|winspool|ws2_32|imm32|winmm|version|dwmapi|uxtheme|shlwapi|netapi32|userenv|d3d9|d3d11|d3d12|dxgi|dwrite|d2d1|msvcrt|setupapi|authz|ntdll|mpr|wtsapi32|shcore|bcrypt|crypt32|secur32|rpcrt4|uiautomationcore|dxva2|api-ms-win-.*)\.(dll|drv)$'
imports() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'; }
changed=1
while [ $changed = 1 ]; do
    changed=0
    while IFS= read -r dll; do
        [ -e "$STAGE/$dll" ] && continue
        lower=$(echo "$dll" | tr A-Z a-z)
        found=""
        for dir in "$QT_PREFIX/bin" $MINGW_DLLS; do
            [ -f "$dir/$dll" ] && { found="$dir/$dll"; break; }
        done
        if [ -n "$found" ]; then
            cp "$found" "$STAGE/"
            changed=1
        elif ! echo "$lower" | grep -Eq "$WINDOWS_DLLS"; then
            echo "build-windows: $dll is needed but found nowhere" >&2
            exit 1
        fi
    done < <(find "$STAGE" -iname '*.exe' -o -iname '*.dll' | while read -r f; do imports "$f"; done | sort -u)
done
find "$STAGE" \( -iname '*.exe' -o -iname '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

cp -r "$QT_PREFIX/licenses" "$STAGE/licenses/qt"
cp -r "$JPEG_PREFIX/licenses" "$STAGE/licenses/libjpeg-turbo"
cat >"$STAGE/licenses/README.txt" <<TXT
Ortalis for Windows carries these libraries:

- Qt $(upstream "$QT_VERSION") (Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, Qt6PrintSupport.dll and the
  plugins under plugins/), under the GNU LGPL version 3 (qt/LGPL-3.0-only.txt). They are
  separate libraries: a compatible build of Qt may replace them. Built unchanged
  from Debian's source package qt6-base $QT_VERSION (apt-get source qt6-base=$QT_VERSION).
- libjpeg-turbo $(upstream "$JPEG_VERSION"), linked into Ortalis.exe, under the licences in
  libjpeg-turbo/ (modified BSD and the IJG licence). This software is based in
  part on the work of the Independent JPEG Group.
- DejaVu Sans (fonts/), the face of the picture's letters, under its free licence
  (dejavu/copyright).
- The GCC runtime (libstdc++-6.dll, libgcc_s_seh-1.dll) under the GPL version 3
  with the GCC Runtime Library Exception, and the mingw-w64 winpthreads library
  (libwinpthread-1.dll) under its MIT-style licence; zlib1.dll, if present, under
  the zlib licence.
TXT
# Text files read by Notepad on any Windows: CRLF line ends.
sed -i 's/$/\r/' "$STAGE/licenses/README.txt"
if [ "$MODE" = tests ]; then
    # With Qt's windowless platform, which the program itself does not need.
    rm -rf "$OUT/tests"
    mkdir -p "$OUT/tests/plugins/platforms"
    cp "$BUILD/ortalis_value_tests.exe" "$OUT/tests/"
    cp "$QT_PREFIX/plugins/platforms/qminimal.dll" "$OUT/tests/plugins/platforms/"
fi

# The zip: the program folder itself, so it unpacks into one folder.
ZIP="$OUT/$NAME.zip"
rm -f "$ZIP"
(cd "$OUT/stage" && zip -q -r -9 "$ZIP" "$NAME")

# The installer.
. "$ORTALIS_ROOT/scripts/windows/msi.sh"
MSI="$OUT/$NAME.msi"
make_msi "$STAGE" "$VERSION" "$MSI" "$BUILD/desktop/windows/Ortalis.ico"
ls -l "$ZIP" "$MSI"
exit 0
}
