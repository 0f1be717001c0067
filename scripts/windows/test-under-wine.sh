#!/usr/bin/env bash
# Runs the Windows build under Wine, as the test command does after
# scripts/build-windows.sh --with-tests:
# - the value tests (build-windows/tests/ortalis_value_tests.exe) beside the
#   program's own libraries, on Qt's windowless platform;
# - a smoke run of the program unpacked from the zip on a virtual display: it is
#   started in a folder with a Cyrillic name on a task named relatively, and with
#   ORTALIS_SMOKE_TEST it opens the task, constructs it, saves the drawing as SVG
#   and JPEG into another Cyrillic folder and quits with status 0;
# - the installer: installed for the user without a dialog, the program run from
#   where it went, the Start menu entry and the file association checked, then
#   uninstalled, leaving nothing behind.
# Every step has a time limit; any failure fails the whole run.
set -euo pipefail
ORTALIS_ROOT=$(cd "$(dirname "$0")/../.." && pwd)
. "$ORTALIS_ROOT/scripts/deps.sh"
# fonts-wine gives Wine the faces Windows has (Tahoma, MS Sans Serif); xauth
# serves xvfb-run.
ortalis_install_deps wine64 wine fonts-wine xvfb xauth unzip libxml2-utils file

OUT="$ORTALIS_ROOT/build-windows"
zip=$(ls "$OUT"/Ortalis-*-win64.zip)
msi=$(ls "$OUT"/Ortalis-*-win64.msi)
name=$(basename "$zip" .zip)
WIN_CACHE=${ORTALIS_WIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ortalis-windows}

# A Wine prefix of our own, made once and reused; no Mono or Gecko prompts, no
# debug chatter. Wine reads the command line as UTF-8 only in a UTF-8 locale.
export WINEPREFIX="$WIN_CACHE/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
export WINEARCH=win64
step() { echo "wine-tests: $*"; }
work=$(mktemp -d)
# Wine's services start in the folder of the first Wine command, and its
# installer leaves the shortcut's icon there: not in the checkout.
cd "$work"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    step "making the Wine prefix"
    timeout 600 wineboot --init
fi
timeout 120 wineserver -w || true

# One X server for every windowed run, and Wine's server stopped at the end so
# that nothing of this run stays behind.
cleanup() {
    wineserver -k 2>/dev/null || true
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
sleep 2
kill -0 "$xvfb_pid" || { echo "Xvfb did not start" >&2; exit 1; }

unzip -q "$zip" -d "$work"
app="$work/$name"
[ -f "$app/Ortalis.exe" ] || { echo "the zip holds no $name/Ortalis.exe" >&2; exit 1; }

step "value tests"
cp -r "$OUT/tests/." "$app/"
(cd "$app" && QT_QPA_PLATFORM=minimal timeout 900 wine ortalis_value_tests.exe --gtest_brief=1)
rm "$app/ortalis_value_tests.exe" "$app/plugins/platforms/qminimal.dll"

# smoke PROGRAM.exe: the smoke run from a Cyrillic folder; the pictures checked here too.
smoke() {
    local exe=$1 tasks="$work/Завдання учня" pictures="$work/Малюнки"
    rm -rf "$tasks" "$pictures"
    mkdir -p "$tasks" "$pictures"
    cp "$ORTALIS_ROOT/examples/pick-triangle.ortalis" "$tasks/трикутник.ortalis"
    (cd "$tasks" && ORTALIS_SMOKE_TEST="$(winepath -w "$pictures")" timeout 300 wine "$exe" трикутник.ortalis)
    xmllint --noout "$pictures/smoke.svg"
    file "$pictures/smoke.jpg" | grep -q 'JPEG image data'
}
step "smoke run of the unpacked zip"
smoke "$app/Ortalis.exe"

step "installing $(basename "$msi") for the user"
timeout 300 wine msiexec /i "$(winepath -w "$msi")" /qn
installed="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs/Ortalis"
[ -d "$installed" ] || installed=$(find "$WINEPREFIX/drive_c/users" -maxdepth 6 -type d -path '*AppData/Local/Programs/Ortalis' | head -1)
[ -n "$installed" ] && [ -f "$installed/Ortalis.exe" ] || { echo "the installer put no Ortalis.exe in the user's programs" >&2; exit 1; }
find "$WINEPREFIX/drive_c/users" -path '*Start Menu/Programs/Ortalis.lnk' | grep -q . ||
    { echo "no Start menu entry" >&2; exit 1; }
timeout 60 wine reg query 'HKCU\Software\Classes\.ortalis' | grep -q Ortalis.Task ||
    { echo "no association for .ortalis" >&2; exit 1; }
smoke "$installed/Ortalis.exe"
step "uninstalling"
timeout 300 wine msiexec /x "$(winepath -w "$msi")" /qn
[ ! -e "$installed/Ortalis.exe" ] || { echo "the uninstaller left Ortalis.exe" >&2; exit 1; }
step "passed"
