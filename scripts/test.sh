#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs every test; exits non-zero when any test fails. Five stages, each
# stopping the run when it fails: the sources' formatting; the plain build and its tests; the
# same tests built with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/, where any
# report fails; the fuzz targets on their seeds plus a short run each (scripts/fuzz.sh); the
# program and its tests built for Windows and run under wine (scripts/test-windows.sh).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
scripts/setup.sh all
# Qt for Windows takes 36 CPU minutes to build the first time on a machine: started now, at a
# lower priority, it builds while the Linux stages run, and the Windows stage waits for it. Its
# own process group, so that it ends with this run however the run ends.
mkdir -p build-windows
qt_log="$here/build-windows/qt-build.log"
qt_pid=""
if ! scripts/windows-qt.sh --built; then
    echo "== building Qt for Windows in the background (progress in $qt_log)"
    setsid nice -n 10 scripts/windows-qt.sh >"$qt_log" 2>&1 </dev/null &
    qt_pid=$!
fi
reports=""
stop() {
    [ -n "$qt_pid" ] && kill -- "-$qt_pid" 2>/dev/null || true
    [ -n "$reports" ] && rm -rf "$reports"
}
trap stop EXIT
echo "== formatting"
scripts/format.sh --check
scripts/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
# The same tests as the plain build, the benchmarks' smoke runs included.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUORVELIN_SANITIZE=ON -DQUORVELIN_BENCH=ON \
    -DQUORVELIN_WERROR=ON \
    >/dev/null
cmake --build build-asan -j "$(nproc)"
# AddressSanitizer and LeakSanitizer reports also go to files, so that one from a process run
# in the background (the program under the end-to-end tests) cannot pass unseen. GCC's
# UndefinedBehaviorSanitizer writes only to the process's own output: halt_on_error fails a test
# process, and the end-to-end scripts check the program's output themselves.
reports="$(mktemp -d)"
# Tests that run as nobody must be able to read the suppressions and leave their reports here
# too, wherever the checkout is.
chmod 1777 "$reports"
cp tests/lsan.supp "$reports/lsan.supp"
chmod 644 "$reports/lsan.supp"
status=0
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:log_path=$reports/asan" \
    UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
    LSAN_OPTIONS="suppressions=$reports/lsan.supp:print_suppressions=0" \
    ctest --test-dir build-asan --output-on-failure -j "$(nproc)" || status=$?
if compgen -G "$reports/asan.*" >/dev/null; then
    cat "$reports"/asan.* >&2
    echo "FAIL: sanitizer reports above" >&2
    exit 1
fi
[ "$status" -eq 0 ] || exit "$status"

echo "== fuzz targets"
scripts/fuzz.sh

echo "== the program for Windows, under wine"
if [ -n "$qt_pid" ]; then
    echo "waiting for Qt for Windows: $(tail -n 1 "$qt_log")"
    if ! wait "$qt_pid"; then
        qt_pid=""
        tail -n 40 "$qt_log" >&2
        echo "FAIL: Qt for Windows did not build (all of it in $qt_log)" >&2
        exit 1
    fi
    qt_pid=""
    echo "Qt for Windows built: $(tail -n 1 "$qt_log")"
fi
scripts/test-windows.sh
