#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and the start-up helper, then times start-up on a real display (an Xvfb of
# its own): the program at 0, 1,000 and 100,000 ROMs, a bare window with one label and the main
# window's widgets alone (built from the same form, with no logic), taken in turns, and prints the
# rows of docs/performance.md, medians. Usage: bench/first-frame.sh [ROUNDS]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
rounds="${1:-101}"
build="$here/build-bench"
"$here/bench/build.sh"
cd "$build"
bench/first_frame --rounds="$rounds"
