#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the screenshot of the front page and the metainfo, docs/images/main-window.png, from the
# real main window: the built program under a private Xvfb with openbox, in a scratch folder of a
# few ROMs, with the shipped English applied through the Languages window as a person would.
# Usage: scripts/screenshot.sh [BUILD_FOLDER [OUTPUT]]
#   BUILD_FOLDER  default build (scripts/build.sh makes it); OUTPUT default docs/images/main-window.png
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
program="$build/Quorvelin5200"
output="${2:-$root/docs/images/main-window.png}"
[ -x "$program" ] || {
    echo "screenshot.sh: no $program; build first (scripts/build.sh)" >&2
    exit 1
}
for tool in Xvfb openbox xdotool import; do
    command -v "$tool" >/dev/null || {
        echo "screenshot.sh: $tool is missing; scripts/setup.sh installs it" >&2
        exit 1
    }
done

# The end-to-end tests' own private display, window manager and clean-up: everything started is
# ended by its pid, and the scratch folder removed.
source "$root/tests/e2e/lib.sh"
# The folder's path shows in the title: one that is the same on every run, so an unchanged window
# gives the same picture.
roms="${TMPDIR:-/tmp}/quorvelin5200-screenshot/ROMs"
rm -rf "$(dirname "$roms")"
mkdir -p "$roms"
trap 'status=$?; rm -rf "$(dirname "$roms")"; (exit "$status"); cleanup' EXIT
for name in "Asteroid Belt" "Cave Diver" "Frog Pond" "Galaxy Patrol" "Moon Rover" "Tower Climb"; do
    printf 'rom' >"$roms/$name.bin"
done
start_x
start_window_manager
start_program "$roms" "$roms"

# The Language button, then the first row of the Languages window's list: the shipped English.
xdotool mousemove --window "$window" $((288 + 50)) $((396 + 12)) click 1
languages="$(timeout 20 xdotool search --sync --onlyvisible --name '^Languages$' | head -n1)" ||
    fail "the Languages window did not open"
xdotool mousemove --window "$languages" 40 $((6 + 2 + 6)) click --repeat 2 --delay 80 1
for _ in $(seq 1 200); do
    xdotool search --onlyvisible --name '^Languages$' >/dev/null 2>&1 || break
    sleep 0.05
done
# The first ROM picked, and the pointer out of the picture.
xdotool windowfocus --sync "$window"
xdotool mousemove --window "$window" 60 $((8 + 2 + 6)) click 1
xdotool mousemove 1000 760
sleep 1

mkdir -p "$(dirname "$output")"
import -silent -frame -window "$window" "$work/shot.png"
# No time or software stamps in the file, so an unchanged window gives the same bytes.
convert "$work/shot.png" -strip "$output"
echo "screenshot.sh: wrote $output"
