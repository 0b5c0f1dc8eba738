#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the metainfo's screenshot, data/screenshots/main-window.png, from the real main window:
# the built program under a private Xvfb with openbox, in a scratch folder of a few ROMs, with
# the shipped English applied through the Languages window as a person would.
# Usage: scripts/screenshot.sh [BUILD_FOLDER]   (default: build; scripts/build.sh makes it)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
program="$build/Quorvelin5200"
output="$root/data/screenshots/main-window.png"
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

work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "screenshot.sh: $*" >&2
    exit 1
}

roms="$work/roms"
mkdir -p "$roms"
for name in "Asteroid Belt" "Cave Diver" "Frog Pond" "Galaxy Patrol" "Moon Rover" "Tower Climb"; do
    printf 'rom' >"$roms/$name.bin"
done

Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 1 200); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
# A home of its own: nothing of the user's settings or theme leaks into the picture.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME"
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 1 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done

(cd "$roms" && exec "$program" "$roms") >"$work/program.out" 2>&1 &
pids+=($!)
window="$(timeout 30 xdotool search --sync --onlyvisible --name "Quorvelin Atari 5200 Frontend" | head -n1)" ||
    fail "the main window did not appear"
xdotool windowfocus --sync "$window"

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
