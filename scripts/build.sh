#!/usr/bin/env bash
# Configures and builds into build/ (the program is build/Quorvelin5200). Extra arguments go to
# the CMake configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVELIN_BENCH=ON -DQUORVELIN_WERROR=ON "$@" >/dev/null
cmake --build build -j "$(nproc)"
