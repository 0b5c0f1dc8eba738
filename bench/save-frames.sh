#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What saving a change costs the window, on this disk and on a slow one (every flush 200 ms
# longer): the longest wait between two frames while changes are saved, against the same save
# made on the window's thread. Usage: bench/save-frames.sh
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$here/build-bench"
"$here/bench/build.sh"
echo "this disk:"
"$build/bench/save_frames"
echo "every flush 200 ms slower:"
LD_PRELOAD="$build/bench/libslow_fsync.so" "$build/bench/save_frames"
