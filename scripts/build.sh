#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds everything into build/: the program (build/Quorvelin5200), the tests and
# the benchmarks. Extra arguments go to the CMake configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVELIN_TESTS=ON -DQUORVELIN_BENCH=ON \
    -DQUORVELIN_WERROR=ON "$@" >/dev/null
cmake --build build -j "$(nproc)"
