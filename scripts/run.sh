#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up and builds the program alone (no tests, benchmarks or fuzz targets), then starts it on
# the given ROM folder (default: the current directory).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/setup.sh" program
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVELIN_TESTS=OFF \
    -DQUORVELIN_BENCH=OFF >/dev/null
# The program and the languages it ships, found beside it.
cmake --build "$here/build" -j "$(nproc)" --target Quorvelin5200 languages
exec "$here/build/Quorvelin5200" "$@"
