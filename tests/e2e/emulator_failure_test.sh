#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An emulator that fails is shown in a window of its own that blocks nothing: under a window
# manager, the main window plays on while it is open, and a second failure gets a second window,
# each with what its emulator wrote. A grandchild that keeps the emulator's standard error open
# does not hold the window back.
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

failure_windows() {
    xdotool search --onlyvisible --name '^Quorvelin5200$' 2>/dev/null || true
}

# Waits for $1 failure windows.
wait_for_failure_windows() {
    for _ in $(seq 1 400); do
        [ "$(failure_windows | wc -l)" = "$1" ] && return 0
        sleep 0.05
    done
    fail "$(failure_windows | wc -l) failure windows, not $1"
}

xdotool key --clearmodifiers Home
xdotool key alt+j
wait_for_file "$FAKE5200_LOG" || fail "the emulator was not started"
wait_for_file "$work/grandchildren" || fail "the emulator's grandchild was not started"
wait_for_failure_windows 1
first="$(failure_windows)"
xprop -id "$first" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL && fail "the failure window is modal"
xprop -id "$first" WM_TRANSIENT_FOR | grep -q "$(printf '0x%x' "$window")" ||
    fail "the failure window does not belong to the main window"

# Playing on with it open: the main window takes the keyboard and starts the emulator again.
rm "$FAKE5200_LOG"
xdotool windowactivate --sync "$window"
xdotool key alt+j
wait_for_file "$FAKE5200_LOG" || fail "the main window did not play with the failure window open"
wait_for_failure_windows 2

# The emulator's own lines reached the launcher's standard error, then the line on its status.
grep -qxF 'cannot read the cartridge' "$work/program.out" ||
    fail "the emulator's standard error was not passed on: $(cat "$work/program.out")"
[ "$(grep -cxF 'Quorvelin5200: the emulator ended with status 2 (ROM game.bin)' "$work/program.out")" = 2 ] ||
    fail "the status lines: $(cat "$work/program.out")"

# Closing the main window ends the program, failure windows and all.
xdotool windowactivate --sync "$window"
xdotool key alt+f
wait_for_exit
echo "emulator_failure_test: two failures, two windows, neither modal; played on between them"
