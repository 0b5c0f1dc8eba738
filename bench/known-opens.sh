#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts the ROM images a folder of 5,000 seen before opens, by the system's own record
# (strace's openat), against the same folder seen for the first time.
# Usage: bench/known-opens.sh (after bench/build.sh)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here/build-bench"
export QT_QPA_PLATFORM=offscreen
trace="$(mktemp)"
trap 'rm -f "$trace"' EXIT
# The first run makes the folder and sees it once; the traced run finds it seen.
bench/known_cartridges_bench --benchmark_filter=Seen --benchmark_min_time=0 >/dev/null 2>&1
strace -f -e trace=openat -o "$trace" bench/known_cartridges_bench --benchmark_filter=Seen \
    --benchmark_min_time=0 >/dev/null 2>&1
echo "folder seen before: $(grep -c 'known-games-5000/Game' "$trace") images opened"
strace -f -e trace=openat -o "$trace" bench/known_cartridges_bench --benchmark_filter='Worker/1' \
    --benchmark_min_time=0 >/dev/null 2>&1
echo "folder seen first:  $(grep -c 'known-games-5000/Game' "$trace") images opened per run"
