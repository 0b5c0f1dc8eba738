#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An emulator that fails is shown in a window of its own that blocks nothing: under a window
# manager, the main window plays on while it is open, and a second failure gets a second window,
# each with what its emulator wrote and named for its ROM. They open beside the main window,
# where the screen has room, covering neither it nor each other, and the main window can be
# brought in front of them. A grandchild that keeps the
# emulator's standard error open does not hold the window back.
# Usage: emulator_failure_test.sh PROGRAM FAKE_EMULATOR
program="$1"
fake="$2"
source "$(dirname "$0")/lib.sh"

make_rom_folder_with_fake_emulator
printf 'rom' >"$roms/game.bin"
start_x
start_window_manager

export FAKE5200_STDERR=$'loading game.bin\ncannot read the cartridge\n'
export FAKE5200_EXIT=2
export FAKE5200_HOLD="$work/grandchildren"
start_program "$roms"

# At the screen's top right, the main window leaves room on its left and below it.
read -r _ _ main_width _ <<<"$(frame_of "$window")"
xdotool windowmove --sync "$window" $((1024 - main_width)) 0
for _ in $(seq 1 100); do
    read -r main_x _ _ _ <<<"$(frame_of "$window")"
    [ "$((main_x + main_width))" = 1024 ] && break
    sleep 0.05
done
main_frame="$(frame_of "$window")"

xdotool key --clearmodifiers Home
xdotool key alt+j
wait_for_file "$FAKE5200_LOG" || fail "the emulator was not started"
wait_for_file "$work/grandchildren" || fail "the emulator's grandchild was not started"
wait_for_failure_windows 1
first="$(failure_windows)"
[ "$(xdotool getwindowname "$first")" = "game.bin — emulator ended" ] ||
    fail "the failure window is titled '$(xdotool getwindowname "$first")'"
xprop -id "$first" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL && fail "the failure window is modal"
# A window manager keeps a transient window above the one it is for.
xprop -id "$first" WM_TRANSIENT_FOR | grep -q 'window id' &&
    fail "the failure window is transient: $(xprop -id "$first" WM_TRANSIENT_FOR)"
first_frame="$(frame_of "$first")"
read -r main_x main_y _ _ <<<"$main_frame"
read -r first_x first_y first_width _ <<<"$first_frame"
[ $((first_x + first_width)) -le "$main_x" ] && [ $((first_y - main_y)) -le 2 ] && [ $((main_y - first_y)) -le 2 ] ||
    fail "the failure window ($first_frame) is not on the left of the main window ($main_frame)"
frame_on_screen "$first_frame" 1024 768 || fail "the failure window ($first_frame) is not on the screen"

# Playing on with it open: the main window takes the keyboard and starts the emulator again.
rm "$FAKE5200_LOG"
xdotool windowactivate --sync "$window"
xdotool key alt+j
wait_for_file "$FAKE5200_LOG" || fail "the main window did not play with the failure window open"
wait_for_failure_windows 2
second="$(failure_windows | grep -vx "$first")"
second_frame="$(frame_of "$second")"
# The screen has room for both beside the main window: neither covers it, nor one the other.
frames_overlap "$second_frame" "$main_frame" &&
    fail "the second failure window ($second_frame) covers the main window ($main_frame)"
frames_overlap "$second_frame" "$first_frame" &&
    fail "the second failure window ($second_frame) covers the first ($first_frame)"
frame_on_screen "$second_frame" 1024 768 ||
    fail "the second failure window ($second_frame) is not on the screen"
frames_overlap "$(frame_of "$first")" "$main_frame" && fail "the first failure window moved over the main window"

# The main window comes in front of both when activated. The window manager's stacking order
# lists windows from the bottom up; it is updated as the window manager gets to it.
xdotool windowactivate --sync "$window"
stacked_at() {
    xprop -root _NET_CLIENT_LIST_STACKING | sed 's/^[^#]*# //' | tr ',' '\n' | tr -d ' ' |
        grep -nx "$(printf '0x%x' "$1")" | cut -d: -f1
}
main_in_front() {
    local main
    main="$(stacked_at "$window")"
    [ -n "$main" ] && [ "$main" -gt "$(stacked_at "$first")" ] && [ "$main" -gt "$(stacked_at "$second")" ]
}
for _ in $(seq 1 100); do
    main_in_front && break
    sleep 0.05
done
main_in_front || fail "the main window is not above the failure windows: $(xprop -root _NET_CLIENT_LIST_STACKING)"

# The emulator's own lines reached the launcher's standard error, then the line on its status.
grep -qxF 'cannot read the cartridge' "$work/program.out" ||
    fail "the emulator's standard error was not passed on: $(cat "$work/program.out")"
[ "$(grep -cxF 'Quorvelin5200: the emulator ended with status 2 (ROM game.bin)' "$work/program.out")" = 2 ] ||
    fail "the status lines: $(cat "$work/program.out")"

# Closing the main window ends the program, failure windows and all.
xdotool windowactivate --sync "$window"
xdotool key alt+f
wait_for_exit
echo "emulator_failure_test: two failures, two windows beside the main window, apart, neither modal nor above it; played on between them"
