#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Qt Test program under wine and prints its report without the passes: under wine Qt
# Test's standard output does not reach the caller, so it writes its report to a file.
# Usage: run_windows_qt_test.sh PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
program="$1"
shift
report="$(mktemp)"
trap 'rm -f "$report"' EXIT
status=0
wine "$program" -o "$(winepath -w "$report"),txt" "$@" >/dev/null || status=$?
# Wine has no EnableNonClientDpiScaling, and Qt says so for every window it opens.
grep -av -e '^PASS   :' -e 'EnableNonClientDpiScaling() failed' "$report" || true
exit "$status"
