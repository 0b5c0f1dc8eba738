#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks, runs each path side by side with its floor, and prints one table of
# medians and ratios against the targets. Usage: bench/run.sh [REPETITIONS]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
repetitions="${1:-7}"
build="$here/build-bench"
"$here/bench/build.sh"
cd "$build"
export QT_QPA_PLATFORM=offscreen
# The probes remember folders and keep per-user settings: in a place of their own, not the user's.
export XDG_CONFIG_HOME="$build/bench-config"
# Fresh for each run: a store left by an earlier run would give a game options the run says it
# has none of, and that row would be dropped.
rm -rf "$XDG_CONFIG_HOME"
mkdir -p "$XDG_CONFIG_HOME"
results="$build/bench-results"
mkdir -p "$results"
for bench in list_fill_bench search_bench startup_bench play_bench known_cartridges_bench; do
    "bench/$bench" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only \
        --benchmark_enable_random_interleaving=true --benchmark_format=json >"$results/$bench.json"
done
python3 "$here/bench/report.py" "$results"
