#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the screenshot of the front page and the metainfo, docs/images/main-window.png, from the
# real main window: the built program under a private Xvfb with openbox, in a scratch folder of a
# few ROMs, in English, the first ROM selected.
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
# An English locale's first start applies the shipped English, and a ROM given opens its folder
# with that ROM selected and the list focused: nothing is clicked, so nothing a busy machine
# delays can be missed. The pointer stays out of the picture.
xdotool mousemove 1000 760
unset LC_ALL
export LANG=en_US.UTF-8
start_program "$roms" "$roms/Asteroid Belt.bin"
# Until two pictures in a row are the same: the window has painted all it shows.
previous=""
for _ in $(seq 1 40); do
    sleep 0.25
    import -silent -frame -window "$window" "$work/shot.png"
    current="$(convert "$work/shot.png" -strip rgba:- | sha256sum)"
    [ "$current" = "$previous" ] && break
    previous="$current"
done

mkdir -p "$(dirname "$output")"
# No time or software stamps in the file, so an unchanged window gives the same bytes.
convert "$work/shot.png" -strip "$output"
echo "screenshot.sh: wrote $output"
