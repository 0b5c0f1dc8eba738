#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window's kept size and place after a change of screen: left at the bottom right of a
# 1600x1200 screen, it comes back on an 800x600 one at its kept size, moved up and left until its
# whole frame (Play and Language at its bottom) is on the screen.
# Usage: window_place_test.sh PROGRAM FAKE_EMULATOR
program="$1"
fake="$2"
source "$(dirname "$0")/lib.sh"

make_rom_folder_with_fake_emulator

# Waits until window $1's frame is "X Y WIDTH HEIGHT" $2; fails with $3 otherwise.
wait_for_frame() {
    for _ in $(seq 1 200); do
        [ "$(frame_of "$1")" = "$2" ] && return 0
        sleep 0.05
    done
    fail "$3: the frame is $(frame_of "$1"), not $2"
}

start_x 1600x1200
start_window_manager
start_program "$roms"
xdotool windowsize --sync "$window" 600 500
read -r _ _ width height <<<"$(frame_of "$window")"
xdotool windowmove --sync "$window" $((1600 - width)) $((1200 - height))
wait_for_frame "$window" "$((1600 - width)) $((1200 - height)) $width $height" \
    "moved to the bottom right of the large screen"
xdotool key alt+f
wait_for_exit

# The large screen gone, a small one in its place.
kill "$wm_pid" "$x_pid"
wait "$wm_pid" "$x_pid" 2>/dev/null || true
start_x 800x600
start_window_manager
start_program "$roms"
wait_for_frame "$window" "$((800 - width)) $((600 - height)) $width $height" \
    "on the small screen"

# Closing keeps the place the window came back at.
xdotool key alt+f
wait_for_exit
echo "window_place_test: the kept size and place on a smaller screen, the whole frame on it"
