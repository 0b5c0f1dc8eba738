#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The screenshot script still runs, and the committed docs/images/main-window.png is the window
# it makes now: a change to the main window's look fails here until the picture is made again.
# Usage: screenshot_test.sh BUILD_FOLDER
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:?usage: screenshot_test.sh BUILD_FOLDER}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

bash "$root/scripts/screenshot.sh" "$build" "$work/main-window.png" || fail "scripts/screenshot.sh failed"
committed="$root/docs/images/main-window.png"
size="$(identify -format '%wx%h' "$work/main-window.png")"
[ "$size" = "$(identify -format '%wx%h' "$committed")" ] ||
    fail "the window is now $size, the picture $(identify -format '%wx%h' "$committed"): run scripts/screenshot.sh"
# compare prints the number of pixels that differ, and exits 1 when some do.
differing="$(compare -metric AE "$committed" "$work/main-window.png" null: 2>&1)" || true
[ "$differing" = 0 ] ||
    fail "$differing pixels of docs/images/main-window.png differ from the window: run scripts/screenshot.sh"
echo "screenshot_test: the script made the window's picture, the same pixels as the committed one"
