#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line: --help, --version and every refusal answer without a display and open no
# window; then the program started elsewhere with the ROM folder as its argument works in that
# folder: the list, the emulator found there, the settings saved there.
# Usage: command_line_test.sh PROGRAM FAKE_EMULATOR
program="$1"
fake="$2"
source "$(dirname "$0")/lib.sh"

make_rom_folder_with_fake_emulator
printf 'rom' >"$roms/game.bin"
printf 'not a ROM' >"$work/file.txt"
mkdir "$work/elsewhere"
usage='Usage: Quorvelin5200 [--help | --version] [--new-instance] [DIR | ROM]'

# One row: the expected status, what standard output starts with, what the first line of
# standard error says (empty: nothing at all), then the arguments.
check() {
    local status="$1" out="$2" err="$3"
    shift 3
    local got=0
    # No display at all: a GUI object made before these answers would abort the program.
    (cd "$work/elsewhere" && exec env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
        "$program" "$@") >"$work/out" 2>"$work/err" </dev/null || got=$?
    [ "$got" = "$status" ] || fail "$* exited $got, not $status: $(cat "$work/err")"
    [[ "$(cat "$work/out")" == "$out"* ]] || fail "$*: standard output was: $(cat "$work/out")"
    if [ -z "$err" ]; then
        [ ! -s "$work/err" ] || fail "$*: standard error was: $(cat "$work/err")"
    else
        [ "$(head -n1 "$work/err")" = "Quorvelin5200: $err" ] ||
            fail "$*: standard error was: $(cat "$work/err")"
        [ "$(tail -n +2 "$work/err")" = "$usage" ] || fail "$*: no usage after the fault"
    fi
}

check 0 "$usage" "" --help
check 0 "$usage" "" -h
check 0 "Quorvelin5200 " "" --version
check 0 "$usage" "" "$roms" --help
check 0 "$usage" "" --fullscreen --help
[ ! -e "$roms/Quorvelin5200.cfg" ] || fail "--help after a folder worked in that folder"
# Help and version that cannot reach standard output are a failure, said on standard error.
for option in --help --version; do
    got=0
    env -u DISPLAY "$program" "$option" >&- 2>"$work/err" </dev/null || got=$?
    [ "$got" != 0 ] || fail "$option with standard output closed exited 0"
    grep -q "^Quorvelin5200: cannot write to standard output" "$work/err" ||
        fail "$option with standard output closed said: $(cat "$work/err")"
done
check 2 "" "$work/missing: No such file or directory" "$work/missing"
check 2 "" "$work/file.txt: not a ROM image (*.bin, *.a52) or a folder" "$work/file.txt"
check 2 "" "unknown option --fullscreen" --fullscreen
check 2 "" "only one folder or ROM can be given, not also $roms" "$roms" "$roms"
[ "$(ls -A "$work/elsewhere")" = "" ] || fail "a refused start left files behind"

# A start that needs a window and has no display says so in one line and ends with status 1 (no
# abort); one that cannot reach its display says what Qt found. An explicit platform that needs
# no display still starts.
no_window() {
    local expected="$1"
    shift
    local got=0
    (cd "$work/elsewhere" && exec env "$@" "$program" -- "$roms") >"$work/out" 2>"$work/err" \
        </dev/null || got=$?
    [ "$got" = 1 ] || fail "$*: exited $got, not 1: $(cat "$work/err")"
    [ ! -s "$work/out" ] || fail "$*: standard output was: $(cat "$work/out")"
    [ "$(tail -n1 "$work/err")" = "Quorvelin5200: cannot open a window: $expected" ] ||
        fail "$*: standard error was: $(cat "$work/err")"
}
no_window "no display" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
[ "$(wc -l <"$work/err")" = 1 ] || fail "more than one line without a display: $(cat "$work/err")"
no_window "no display" -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb
# No X server listens on display 59999.
no_window "could not connect to display :59999" -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY \
    DISPLAY=:59999 XAUTHORITY=/nonexistent
[ ! -e "$roms/Quorvelin5200.cfg" ] || fail "a start without a window wrote settings"
(cd "$work/elsewhere" && exec env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
    "$program" -- "$roms") >"$work/out" 2>&1 </dev/null &
offscreen_pid=$!
pids+=("$offscreen_pid")
wait_for_file "$roms/Quorvelin5200.cfg" || fail "the offscreen platform did not start the program"
kill -TERM "$offscreen_pid"
status=0
wait "$offscreen_pid" || status=$?
[ "$status" = 0 ] || fail "the offscreen program ended with $status: $(cat "$work/out")"
rm "$roms/Quorvelin5200.cfg"

# With a display: a refused argument is also shown in a box, since a start from a menu or a
# file manager has no terminal; the start ends with status 2 once it is dismissed.
start_x
for refused in "$work/file.txt" "$work/missing"; do
    (cd "$work/elsewhere" && exec "$program" "$refused") >"$work/out" 2>"$work/err" &
    refused_pid=$!
    pids+=("$refused_pid")
    box="$(shown_window '^Quorvelin5200$')" || fail "no box for $refused"
    # The program's own icon, as its main window has, for the frame and the taskbar.
    xprop -id "$box" _NET_WM_ICON | grep -qF 'Icon (32 x 32)' ||
        fail "the box for $refused has no program icon: $(xprop -id "$box" _NET_WM_ICON | head -n2)"
    xdotool windowfocus --sync "$box" key --clearmodifiers Return
    got=0
    wait "$refused_pid" || got=$?
    [ "$got" = 2 ] || fail "$refused refused with a box exited $got"
    grep -q "^Quorvelin5200: $refused: " "$work/err" || fail "$refused: standard error was: $(cat "$work/err")"
done
xdotool search --onlyvisible --name 'Quorvelin Atari 5200 Frontend' >/dev/null 2>&1 &&
    fail "a refused start opened the main window"

# Started elsewhere, given the ROM folder (relative to where it starts).
start_program "$work/elsewhere" ../roms
xdotool key --clearmodifiers Home
xdotool key alt+j
wait_for_file "$FAKE5200_LOG" || fail "the emulator in the ROM folder was not started"
printf '%s\0' "$roms/game.bin" "-mouse=0" "-frame=1" "-top=24" >"$work/expected"
cmp -s "$work/expected" "$FAKE5200_LOG" || fail "the emulator got: $(od -c "$FAKE5200_LOG" | head)"
xdotool key alt+f
wait_for_exit

[ "$(stat -c %s "$roms/Quorvelin5200.cfg")" = 117 ] || fail "the settings were not saved in the ROM folder"
[ "$(ls -A "$work/elsewhere")" = "" ] || fail "files were written where the program started"
# Each Play wrote its command line to standard error.
grep -qxF "$roms/5200 $roms/game.bin -mouse=0 -frame=1 -top=24" "$work/program.out" ||
    fail "the command line was not logged: $(cat "$work/program.out")"
echo "command_line_test: 11 command lines answered without a display, 3 starts without one refused in a line, 2 refused in a box with one; the ROM folder as argument used for ROMs, emulator and settings"
