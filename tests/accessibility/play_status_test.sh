#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The status line under the switches as a screen reader reads it, under Xvfb and openbox, with an
# emulator that runs until the test lets it end: one running, two at once (the count), one that
# ended cleanly (the line quiet again), and one that failed, whose Details link, reached with Tab
# and followed with Return, brings its failure window up again after the player closed it.
# Usage: play_status_test.sh PROGRAM PYTHON BUS_LAUNCHER REGISTRY
if [ -z "${QUORVELIN_PRIVATE_BUS:-}" ]; then
    # The bus ends with the script; dbus-run-session's exit is the script's.
    QUORVELIN_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
program="$1"
python="$2"
here="$(cd "$(dirname "$0")" && pwd -P)"
source "$here/../e2e/lib.sh"
source "$here/accessibility_bus.sh"
trap 'status=$?; end_accessibility; cleanup "$status"' EXIT

start_x
start_window_manager
start_accessibility "$3" "$4"

# The emulator waits for go-ROM in $work, then ends with the status in status-ROM (0 without);
# it notes each start in started, so that the test knows it runs.
roms="$work/roms"
mkdir "$roms"
roms="$(cd "$roms" && pwd -P)"
cat >"$roms/5200" <<SCRIPT
#!/bin/sh
for a; do case \$a in *.bin) rom=\$(basename "\$a") ;; esac; done
echo "\$rom" >>'$work/started'
while [ ! -e '$work/go-'"\$rom" ]; do sleep 0.05; done
rm -f '$work/go-'"\$rom"
echo "\$rom: cannot read the cartridge" >&2
exit "\$(cat '$work/status-'"\$rom" 2>/dev/null || echo 0)"
SCRIPT
chmod +x "$roms/5200"
trust_program "$roms/5200"
printf rom >"$roms/Pengo.bin"
printf rom >"$roms/Qix.bin"

read_as_screen_reader() {
    "$python" "$here/screen_reader.py" "$app_pid" "$@" || fail "$*"
}
started() {
    [ -f "$work/started" ] && wc -l <"$work/started" || echo 0
}
# Plays (Alt+J) row $1 of the list (0: the first), selected with a click, and waits for its
# emulator to have started.
play_row() {
    local before
    before="$(started)"
    xdotool windowactivate --sync "$window"
    xdotool mousemove --window "$window" 60 $((40 + 13 * $1)) click 1
    xdotool key --clearmodifiers alt+j
    for _ in $(seq 1 400); do
        [ "$(started)" -gt "$before" ] && return 0
        sleep 0.05
    done
    fail "Play started no emulator: $(cat "$work/program.out")"
}

start_program "$roms"
read_as_screen_reader status ""

play_row 0
read_as_screen_reader status "Running Pengo with 5200"
play_row 1
read_as_screen_reader status "2 emulators running"
touch "$work/go-Qix.bin"
read_as_screen_reader status "Running Pengo with 5200"
# A clean end with nothing running: the line says nothing more.
touch "$work/go-Pengo.bin"
read_as_screen_reader status ""
[ "$(failure_windows | wc -l)" = 0 ] || fail "a clean end opened a failure window"

# A failure: its window opens, and the line links to it.
echo 3 >"$work/status-Pengo.bin"
play_row 0
touch "$work/go-Pengo.bin"
read_as_screen_reader status "Pengo ended with status 3 — Details"
wait_for_failure_windows 1
# Closed by the player: Escape in it.
xdotool windowactivate --sync "$(failure_windows)"
xdotool key --clearmodifiers Escape
wait_for_failure_windows 0
xdotool windowactivate --sync "$window"
read_as_screen_reader status-details
wait_for_failure_windows 1
[ "$(xdotool getwindowname "$(failure_windows)")" = "Pengo.bin — emulator ended" ] ||
    fail "Details opened '$(xdotool getwindowname "$(failure_windows)")'"

kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
echo "play_status_test: running, two at once, a clean end, a failure and its Details"
