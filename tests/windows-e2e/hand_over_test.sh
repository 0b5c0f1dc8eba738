#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One launcher per user and session on Windows, under wine: a second start of the packaged
# program, given another ROM folder, hands it over to the running one through its named pipe and
# ends with status 0; one window is left, showing that folder. --new-instance opens a window of
# its own beside it.
# Usage: hand_over_test.sh ZIP
zip="$(realpath "$1")"
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/wine.sh"

start_wine_display

unpack_zip "$zip"
roms="$work/roms"
other="$work/other roms"
mkdir -p "$roms" "$other"
printf 'rom' >"$roms/Adventure.bin"
printf 'rom' >"$other/Berzerk.bin"
export LOCALAPPDATA="$(windows_path "$HOME")"
main='Quorvelin Atari 5200 Frontend'

program="wine"
start_program "$roms" "$exe"
first_pid="$app_pid"

status=0
(cd "$work" && exec timeout 60 wine "$exe" "$(windows_path "$other")") >"$work/again.out" 2>&1 ||
    status=$?
[ "$status" = 0 ] || fail "the second start ended with $status: $(cat "$work/again.out")"
shown=""
for _ in $(seq 1 400); do
    shown="$(xdotool getwindowname "$window" 2>/dev/null)"
    [[ "$shown" == *"other roms" ]] && break
    sleep 0.05
done
[[ "$shown" == *"other roms" ]] || fail "the running window shows $shown, not the folder handed over"
kill -0 "$first_pid" 2>/dev/null || fail "the running launcher ended"
[ "$(xdotool search --onlyvisible --name "^$main" | wc -l)" = 1 ] || fail "more than one window is shown"

# A launcher of its own, on purpose: a second window.
(cd "$roms" && exec wine "$exe" --new-instance) >"$work/own.out" 2>&1 &
pids+=($!)
for _ in $(seq 1 600); do
    [ "$(xdotool search --onlyvisible --name "^$main" | wc -l)" = 2 ] && break
    sleep 0.05
done
[ "$(xdotool search --onlyvisible --name "^$main" | wc -l)" = 2 ] ||
    fail "--new-instance opened no window of its own"
echo "hand_over_test: the second start handed its folder over and ended; --new-instance ran alone"
