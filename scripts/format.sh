#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Formats every C++ file of the project in place with the root .clang-format.
#   scripts/format.sh          formats the files
#   scripts/format.sh --check  changes nothing; fails, naming each place, where a file is not
#                              formatted (the test command runs this)
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
"") mode=(-i) ;;
--check) mode=(--dry-run --Werror) ;;
*)
    echo "usage: $0 [--check]" >&2
    exit 2
    ;;
esac
git ls-files -co --exclude-standard -z -- '*.cpp' '*.h' | xargs -0 clang-format "${mode[@]}"
