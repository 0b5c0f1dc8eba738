#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A launcher started beside another one with --new-instance opens a title bar's height off it,
# however the first was started, so that the first one's title bar stays in view: down and right
# at the first start's place, up and left from a kept place near the screen's bottom right, with
# both frames wholly on the screen each time.
# Usage: new_instance_place_test.sh PROGRAM FAKE_EMULATOR
program="$1"
fake="$2"
source "$(dirname "$0")/lib.sh"

make_rom_folder_with_fake_emulator

# Starts a copy in $roms with the arguments given and waits for its window; sets app_pid and
# window.
start_copy() {
    (cd "$roms" && exec "$program" "$@") >>"$work/program.out" 2>&1 &
    app_pid=$!
    pids+=("$app_pid")
    window="$(timeout 30 xdotool search --sync --onlyvisible --all --pid "$app_pid" \
        --name "Quorvelin Atari 5200 Frontend" | head -n1)" ||
        fail "the window of copy $app_pid did not appear"
}

# The height of the title bar the window manager put on window $1 (its frame's top extent).
title_bar_of() {
    xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ',' | cut -d' ' -f3
}

# True when frame "X Y W H" $2 lies $3 (1: down and right, -1: up and left) by a title bar's
# height $4 (up to twice that, where the frame is not known before the window is shown) off
# frame $1, at the same size, and both are wholly on the 1024x768 screen.
stepped_from() {
    local ax ay aw ah bx by bw bh step
    read -r ax ay aw ah <<<"$1"
    read -r bx by bw bh <<<"$2"
    step=$(((bx - ax) * $3))
    [ "$step" -ge "$4" ] && [ "$step" -le $((2 * $4)) ] && [ $(((by - ay) * $3)) = "$step" ] &&
        [ "$aw $ah" = "$bw $bh" ] && frame_on_screen "$1" 1024 768 && frame_on_screen "$2" 1024 768
}

# Starts the second copy with --new-instance beside the first (frame $1) and waits for its frame
# to lie $2 off it; then ends both. $3 names the case.
expect_second_stepped() {
    local first_frame="$1" second
    start_copy --new-instance
    local title_bar
    title_bar="$(title_bar_of "$window")"
    [ -n "$title_bar" ] && [ "$title_bar" -gt 0 ] || fail "$3: the second window has no title bar"
    for _ in $(seq 1 200); do
        second="$(frame_of "$window")"
        stepped_from "$first_frame" "$second" "$2" "$title_bar" && break
        sleep 0.05
    done
    stepped_from "$first_frame" "$second" "$2" "$title_bar" ||
        fail "$3: the first frame is $first_frame, the second $second (title bar $title_bar)"
    for pid in "$first_pid" "$app_pid"; do
        kill "$pid"
        wait "$pid" 2>/dev/null || true
    done
}

start_x
start_window_manager

# A user's first start, a plain one, at the default place: the second goes down and right.
start_copy
first_pid="$app_pid"
expect_second_stepped "$(frame_of "$window")" 1 "at the first start's place"

# Left near the bottom right of the screen, with less room below and to its right than a title
# bar: both started with --new-instance come back there, the second one up and left of the first.
start_copy
# Once the window manager has it: a move before that is undone as it frames the window.
xdotool windowfocus --sync "$window"
read -r _ _ width height <<<"$(frame_of "$window")"
left=$((1024 - width - 8)) top=$((768 - height - 8))
kept="$left $top $width $height"
# xdotool places the window's own area or its frame, as the window's gravity says: a first move
# elsewhere shows which.
xdotool windowmove --sync "$window" 100 100
read -r x y _ _ <<<"$(frame_of "$window")"
xdotool windowmove --sync "$window" $((left + 100 - x)) $((top + 100 - y))
for _ in $(seq 1 200); do
    [ "$(frame_of "$window")" = "$kept" ] && break
    sleep 0.05
done
[ "$(frame_of "$window")" = "$kept" ] || fail "moved, the frame is $(frame_of "$window")"
xdotool key alt+f
wait_for_exit
start_copy --new-instance
first_pid="$app_pid"
first_frame="$(frame_of "$window")"
[ "$first_frame" = "$kept" ] ||
    fail "the kept place is $first_frame"
expect_second_stepped "$first_frame" -1 "at a kept place near the bottom right"
echo "new_instance_place_test: each second window a title bar's height off the first, on screen"
