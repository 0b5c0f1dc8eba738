#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up and builds the benchmarks, optimised, into build-bench/ (the benchmark scripts call it).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/setup.sh"
cmake -S "$here" -B "$here/build-bench" -DCMAKE_BUILD_TYPE=Release -DQUORVELIN_BENCH=ON \
    -DQUORVELIN_TESTS=OFF -DQUORVELIN_WERROR=ON >/dev/null
cmake --build "$here/build-bench" -j "$(nproc)" >/dev/null
