#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program under an X session manager of the test's own (libSM's manager side): asked to
# save (SaveYourself, SmSaveBoth) without a shutdown, or for a shutdown that is then cancelled,
# it saves and its window stays shown, whatever interaction the manager allows; asked for a
# shutdown that goes on (Die), it saves and ends with status 0. The manager gone without a word
# (killed) under it: it saves and ends with status 0, instead of libICE's exit with nothing
# saved.
# Usage: session_manager_test.sh PROGRAM FAKE_EMULATOR SESSION_MANAGER
program="$1"
fake="$2"
manager="$3"
source "$(dirname "$0")/lib.sh"

make_rom_folder_with_fake_emulator
printf 'rom' >"$roms/game.bin"
start_x
start_window_manager
main='Quorvelin Atari 5200 Frontend'

# Starts the session manager; sets manager_pid, and exports SESSION_MANAGER for the program.
# Commands go to it through file descriptor 4, its lines to $work/manager.out.
start_manager() {
    rm -f "$work/manager.in" "$work/manager.out"
    mkfifo "$work/manager.in"
    "$manager" <"$work/manager.in" >"$work/manager.out" 2>&1 &
    manager_pid=$!
    pids+=("$manager_pid")
    exec 4>"$work/manager.in"
    for _ in $(seq 1 400); do
        grep -q '^listening ' "$work/manager.out" && break
        sleep 0.05
    done
    SESSION_MANAGER="$(sed -n 's/^listening //p' "$work/manager.out")"
    [ -n "$SESSION_MANAGER" ] || fail "the session manager did not start: $(cat "$work/manager.out")"
    export SESSION_MANAGER
}

# Waits up to 30 s until the session manager has written line $1 at least $2 times.
wait_for_manager() {
    for _ in $(seq 1 600); do
        [ "$(grep -cxF "$1" "$work/manager.out")" -ge "$2" ] && return 0
        sleep 0.05
    done
    fail "the session manager did not see '$1' $2 times: $(cat "$work/manager.out")"
}

# Types $1 into Top, then opens the About box and closes it again: the keys before it have
# reached the program once it is gone, before anything the session manager asks.
type_top() {
    xdotool windowfocus --sync "$window"
    xdotool mousemove --window "$window" 440 254 click 1
    xdotool key ctrl+a
    xdotool type --delay 20 "$1"
    xdotool key alt+s
    shown_window '^About$' >/dev/null || fail "the About box did not open"
    xdotool key Escape
    wait_gone '^About$'
}

top_saved() {
    od -A n -t u1 -j 116 -N 1 "$roms/Quorvelin5200.cfg" | tr -d ' '
}

start_manager
start_program "$roms"
wait_for_manager registered 1

# Each row: the shutdown or not, the interaction allowed, what follows the save (a shutdown
# cancelled, or nothing); Top is typed anew before each.
saves=0
top=60
for row in "checkpoint any -" "checkpoint none -" "shutdown any cancel" "shutdown errors cancel" \
    "shutdown none cancel"; do
    read -r end style then <<<"$row"
    type_top "$top"
    echo "save both $end $style" >&4
    saves=$((saves + 1))
    wait_for_manager "save-yourself-done 1" "$saves"
    [ "$(top_saved)" = "$top" ] || fail "$row: Top saved as $(top_saved), not $top"
    if [ "$then" = cancel ]; then
        echo cancel >&4
        # One more save asked and answered: the cancel was read before it.
        echo "save both checkpoint none" >&4
        saves=$((saves + 1))
        wait_for_manager "save-yourself-done 1" "$saves"
    fi
    kill -0 "$app_pid" 2>/dev/null || fail "$row: the program ended: $(cat "$work/program.out")"
    find_shown "$main" >/dev/null || fail "$row: the main window is no longer shown"
    top=$((top + 1))
done

# A shutdown that goes on: saved, then ended by Die with status 0.
type_top "$top"
echo "save both shutdown any" >&4
saves=$((saves + 1))
wait_for_manager "save-yourself-done 1" "$saves"
[ "$(top_saved)" = "$top" ] || fail "shutdown: Top saved as $(top_saved), not $top"
echo die >&4
wait_for_exit
status=0
wait "$app_pid" || status=$?
[ "$status" = 0 ] || fail "Die: ended with $status: $(cat "$work/program.out")"
[ "$(top_saved)" = "$top" ] || fail "Die: Top saved as $(top_saved), not $top"

# The session manager killed under the running program.
top=$((top + 1))
start_program "$roms"
wait_for_manager registered 2
type_top "$top"
kill -KILL "$manager_pid"
wait "$manager_pid" 2>/dev/null || true
# Its socket, which a killed session manager cannot remove.
rm -f "/tmp/.ICE-unix/$manager_pid"
wait_for_exit
status=0
wait "$app_pid" || status=$?
[ "$status" = 0 ] || fail "the session manager gone: ended with $status: $(cat "$work/program.out")"
[ "$(top_saved)" = "$top" ] || fail "the session manager gone: Top saved as $(top_saved), not $top"
echo "session_manager_test: saved at each request, the window kept unless the session ended; ended with 0 by Die and when the session manager went"
