#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the whole program and its tests as Windows programs with mingw-w64 into
# build-windows/ (Qt for Windows from scripts/windows-qt.sh's cache, built there the first time;
# GoogleTest built from Debian's source package), packages the portable .zip and the installer,
# and runs the tests under wine: core's, the forms' and the windows' on a private X server (wine's
# own display driver), and the end-to-end tests of the .zip and of the installer.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
gtest_source=/usr/src/googletest

# The first time on a machine this builds Qt (36 CPU minutes); then it returns at once.
scripts/windows-qt.sh
qt_prefix="$(scripts/windows-qt.sh --prefix)"

# The end-to-end test has the Linux program read back what the Windows one saved.
[ -x build/Quorvelin5200 ] || scripts/build.sh

# A wine configuration of our own, made on the first run and kept in the build directory, so
# that nothing of the user's ~/.wine is used or changed; the build runs the languages tool in it
# too. No wine debug output, and no offer to install Mono or Gecko.
mkdir -p build-windows
export WINEPREFIX="$here/build-windows/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
# Ends the wine server of this configuration (and every program still running in it), and the X
# server and its window manager by their process ids, however the run ends.
x_pid=""
wm_pid=""
x_display="$(mktemp)"
stop() {
    wineserver -k 2>/dev/null || true
    for pid in $wm_pid $x_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -f "$x_display"
}
trap stop EXIT
# On a busy machine wine's first boot can time out waiting for its own services and leave a
# configuration it cannot start from ("could not load kernel32.dll"); a half-made one is thrown
# away and made again, with wine's errors kept in the log.
make_wine_configuration() {
    rm -rf "$WINEPREFIX"
    WINEDEBUG=err+all timeout 300 wineboot --init && timeout 300 wineserver --wait &&
        timeout 120 wine cmd /c exit 0 && touch "$WINEPREFIX/.made"
}
if [ ! -f "$WINEPREFIX/.made" ]; then
    echo "== making the wine configuration in $WINEPREFIX"
    made=""
    for attempt in 1 2 3; do
        if make_wine_configuration >"$WINEPREFIX.log" 2>&1; then
            made=yes
            break
        fi
        wineserver -k 2>/dev/null || true
        echo "   attempt $attempt failed; trying again" >&2
    done
    if [ -z "$made" ]; then
        cat "$WINEPREFIX.log" >&2
        echo "FAIL: wine could not make its configuration" >&2
        exit 1
    fi
fi
cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVELIN_GUI=ON -DQUORVELIN_WERROR=ON \
    -DQUORVELIN_GTEST_SOURCE="$gtest_source" -DQUORVELIN_QT_PREFIX="$qt_prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQUORVELIN_LINUX_PROGRAM="$here/build/Quorvelin5200" >/dev/null
cmake --build build-windows -j "$(nproc)"
echo "== the portable .zip"
(cd build-windows && cpack -G ZIP) | grep -E 'generated|Error|error' || true
compgen -G "build-windows/Quorvelin5200-*-windows-x86_64.zip" >/dev/null ||
    { echo "FAIL: cpack made no .zip" >&2; exit 1; }
echo "== the installer"
rm -f build-windows/Quorvelin5200-*-windows-x86_64-setup.exe
(cd build-windows && cpack -G NSIS) | grep -E 'generated|Error|error' || true
compgen -G "build-windows/Quorvelin5200-*-windows-x86_64-setup.exe" >/dev/null ||
    { echo "FAIL: cpack made no installer" >&2; exit 1; }
# Their sizes as built, where docs would only go out of date; the program's as packaged
# (stripped), not the build's own.
echo "== sizes"
zip_file="$(compgen -G "build-windows/Quorvelin5200-*-windows-x86_64.zip" | head -n 1)"
du -h --apparent-size "$zip_file" build-windows/Quorvelin5200-*-windows-x86_64-setup.exe
unzip -l "$zip_file" | awk '$4 ~ /\/Quorvelin5200\.exe$/ {
    printf "%.1fM\t%s, unpacked\n", $1 / 1048576, $4 }'

# The windows' tests open real windows: wine shows them on a private X server. -noreset: without
# it the server resets when its last client disconnects, and a program connecting at that moment
# fails to connect.
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$x_display" 2>/dev/null &
x_pid=$!
for _ in $(seq 1 200); do
    [ -s "$x_display" ] && break
    sleep 0.05
done
[ -s "$x_display" ] || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$x_display")"
# A window manager, as on a desktop: without one wine waits a second for every window it hides
# to be withdrawn.
openbox --sm-disable >build-windows/openbox.log 2>&1 &
wm_pid=$!
for _ in $(seq 1 400); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
# One CTest test per program, each run once; GoogleTest's brief mode prints its failures, skips
# and totals. Under wine a Qt test function once hung where it never does on Linux: one that
# hangs is ended after a minute rather than Qt's five.
export QTEST_FUNCTION_TIMEOUT=60000
run_tests() {
    GTEST_BRIEF=1 ctest --test-dir build-windows --verbose --timeout 600 |
        grep -aEv '^(UpdateCTestConfiguration|Constructing|Done constructing|Updating test list|Added 0 tests|Checking test dependency)'
}

# The full-disk cases need a disk that fills up: a small tmpfs, mounted in a mount namespace of
# this run's own (so that it goes with the run, however the run ends) where that is allowed,
# that is as root. The wine server must run inside that namespace too, to see the disk.
small_disk="$here/build-windows/small-disk"
mkdir -p "$small_disk"
if [ "$(id -u)" -eq 0 ] && unshare --mount --propagation private true 2>/dev/null; then
    wineserver -k 2>/dev/null || true
    export -f run_tests
    export QUORVELIN_SMALL_DISK="Z:${small_disk//\//\\}"
    unshare --mount --propagation private bash -c \
        'set -euo pipefail; mount -t tmpfs -o size=64k quorvelin-small-disk "$1"; run_tests' _ "$small_disk"
else
    echo "(not root: the full-disk cases are skipped)"
    run_tests
fi
