#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and the hand-over benchmark, then times on a real display (an Xvfb of its
# own) a second start handed over to the running launcher, to the launcher's title naming the
# folder, against a first start in a ROM folder, to its first frame, and the program's --version
# start as the floor, taken in turns, and prints the rows of docs/performance.md, medians.
# Usage: bench/hand-over.sh [ROUNDS]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
rounds="${1:-51}"
build="$here/build-bench"
"$here/bench/build.sh"
cd "$build"
bench/hand_over --rounds="$rounds"
