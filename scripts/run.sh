#!/usr/bin/env bash
# Sets up, builds and starts the launcher in the given directory (default: the current one).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
directory="${1:-$PWD}"
"$here/scripts/setup.sh"
"$here/scripts/build.sh"
cd "$directory"
exec "$here/build/Quorvelin5200"
