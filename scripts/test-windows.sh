#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds core and its tests as Windows programs with mingw-w64 (build-windows/, GoogleTest
# built from Debian's source package) and runs them under wine. The Qt windows are not built:
# Qt for Windows is not available here.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
gtest_source=/usr/src/googletest

cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVELIN_GUI=OFF -DQUORVELIN_WERROR=ON \
    -DQUORVELIN_GTEST_SOURCE="$gtest_source" >/dev/null
cmake --build build-windows -j "$(nproc)"

# The forms and the windows cannot be built for Windows here (no Qt for Windows), but mingw-w64
# can read them against this machine's Qt headers, with the definitions and include folders of
# a host build: that catches anything of POSIX or of Linux that slipped into them. Syntax only;
# the headers' own Linux-for-Windows mismatches are no finding of ours (-Wno-attributes).
echo "== forms and windows: syntax only, for Windows"
host="build-windows/host"
cmake -S . -B "$host" -DQUORVELIN_TESTS=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
ui_dir="build-windows/ui"
mkdir -p "$ui_dir"
uic="$(pkg-config --variable=libexecdir Qt6Core)/uic"
for form in src/app/*.ui; do
    "$uic" "$form" -o "$ui_dir/ui_$(basename "$form" .ui).h"
done
for source in src/forms/*.cpp src/app/*.cpp; do
    # The host compiler's command for this file, out of its JSON string; CMake wrote it, and
    # only its -D, -I and -isystem words are kept.
    command="$(grep -F "\"command\"" "$host/compile_commands.json" | grep -F -- "-c $here/$source\"" |
        sed -e 's/^ *"command": "//' -e 's/",\{0,1\}$//' -e 's/\\\\/\x01/g' -e 's/\\"/"/g' \
            -e 's/\x01/\\/g')"
    eval "set -- $command"
    flags=()
    while [ $# -gt 0 ]; do
        case "$1" in
        -D* | -I*) flags+=("$1") ;;
        -isystem) flags+=("$1" "$2") && shift ;;
        esac
        shift
    done
    x86_64-w64-mingw32-g++-posix -std=c++17 -fsyntax-only -Wall -Wextra -Wpedantic -Werror \
        -Wno-attributes -I"$ui_dir" "${flags[@]}" "$source"
done

# A wine configuration of our own, made on the first run and kept in the build directory, so
# that nothing of the user's ~/.wine is used or changed. No display: nothing may open a window
# or wait for a click. No wine debug output, and no offer to install Mono or Gecko.
export WINEPREFIX="$here/build-windows/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
# Ends the wine server of this configuration (and every program still running in it) however
# the run ends.
trap 'wineserver -k 2>/dev/null || true' EXIT
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "== making the wine configuration in $WINEPREFIX"
    # Its notes (and the one about the 32-bit half that is not installed) go to a log.
    if ! { timeout 300 wineboot --init && timeout 300 wineserver --wait; } \
        >build-windows/wineboot.log 2>&1; then
        cat build-windows/wineboot.log >&2
        echo "FAIL: wine could not make its configuration" >&2
        exit 1
    fi
fi
# One CTest test per program; GoogleTest's brief mode prints its failures, skips and totals.
run_tests() {
    GTEST_BRIEF=1 ctest --test-dir build-windows --verbose --timeout 600 |
        grep -Ev '^(UpdateCTestConfiguration|Constructing|Done constructing|Updating test list|Added 0 tests|Checking test dependency)'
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
