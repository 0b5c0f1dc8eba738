#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two copies of the program run in one directory, each with its own change to the options, and
# are closed in turn with Alt+F: after each close the settings file holds exactly one whole
# record, the one that copy saved, and no temporary file is left.
# Usage: two_instances_test.sh PROGRAM FAKE_EMULATOR
program="$1"
fake="$2"
source "$(dirname "$0")/lib.sh"

make_rom_folder_with_fake_emulator

# Control and LanguageFile empty, no switch, then Mouse, Frame and Top; $1 is Pengo's byte.
record() {
    head -c 108 /dev/zero
    printf "\\$(printf %03o "$1")"
    head -c 5 /dev/zero
    printf "\\$(printf %03o "$2")\\$(printf %03o "$3")\\$(printf %03o "$4")"
}
record 0 5 1 24 >"$roms/Quorvelin5200.cfg"
record 1 5 1 24 >"$work/first.cfg"  # the first copy ticks Pengo
record 0 5 1 99 >"$work/second.cfg" # the second types 99 into Top
for file in "$roms/Quorvelin5200.cfg" "$work/first.cfg" "$work/second.cfg"; do
    [ "$(stat -c %s "$file")" = 117 ] || fail "fixture $file is not 117 bytes"
done

# Starts a copy in $roms, moves its window to $1,$2 so that the two do not overlap; sets
# app_pid and window.
start_copy() {
    # Two windows on one folder on purpose: --new-instance keeps the second from handing over.
    (cd "$roms" && exec "$program" --new-instance) >>"$work/program.out" 2>&1 &
    app_pid=$!
    pids+=("$app_pid")
    window="$(timeout 30 xdotool search --sync --onlyvisible --all --pid "$app_pid" \
        --name "Quorvelin Atari 5200 Frontend")" || fail "the window of copy $app_pid did not appear"
    window="$(echo "$window" | head -n1)"
    xdotool windowmove --sync "$window" "$1" "$2"
}

# Closes the copy with pid $1 and window $2 with Alt+F and waits for it to end.
close_copy() {
    xdotool windowraise "$2"
    xdotool windowfocus --sync "$2"
    xdotool key alt+f
    app_pid="$1"
    wait_for_exit
}

# Fails unless the settings file is byte for byte $1, and the directory holds nothing new.
expect_settings() {
    cmp "$1" "$roms/Quorvelin5200.cfg" ||
        fail "after $2 the settings are: $(od -A d -t x1 "$roms/Quorvelin5200.cfg" | tail -n 4)"
    local listed
    listed="$(cd "$roms" && ls -A | tr '\n' ' ')"
    [ "$listed" = "5200 Quorvelin5200.cfg " ] || fail "after $2 the directory holds: $listed"
}

start_x
start_copy 0 0
first_pid="$app_pid"
first_window="$window"
start_copy 488 330
second_pid="$app_pid"
second_window="$window"

# The first copy ticks "Habilitar controle Pengo"; the second replaces Top.
xdotool windowraise "$first_window"
xdotool windowfocus --sync "$first_window"
xdotool mousemove --window "$first_window" 176 136 click 1
xdotool windowraise "$second_window"
xdotool windowfocus --sync "$second_window"
xdotool mousemove --window "$second_window" 440 254 click 1
xdotool key ctrl+a
xdotool type --delay 20 "99"

close_copy "$first_pid" "$first_window"
expect_settings "$work/first.cfg" "the first close"
kill -0 "$second_pid" 2>/dev/null || fail "the second copy ended with the first"

# The second copy saves what it loaded and changed, not what the first left on disk.
close_copy "$second_pid" "$second_window"
expect_settings "$work/second.cfg" "the second close"
echo "two_instances_test: each close left one whole record, the last one's"
