#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One launcher per user and display, under a window manager. A second start given a ROM of
# another folder hands it over and exits 0: one window is left, showing that folder with the
# ROM selected (Return plays it), and the first folder's change was saved when it was left. A
# start with nothing to open only brings the window to the front, even from behind another
# window; a start in a ROM folder opens it; --help never hands over.
# Usage: hand_over_test.sh PROGRAM FAKE_EMULATOR
program="$1"
fake="$2"
source "$(dirname "$0")/lib.sh"

make_rom_folder_with_fake_emulator
printf 'rom' >"$roms/game.bin"
other="$work/other roms"
mkdir "$other"
cp "$fake" "$other/5200"
trust_program "$other/5200"
for name in alpha.bin "mid dle.A52" zulu.bin; do
    printf 'rom' >"$other/$name"
done
mkdir "$work/elsewhere"
main='Quorvelin Atari 5200 Frontend'

# Starts the program in $1 with the arguments after it and expects it to hand over: status 0
# within 20 s, no window of its own.
start_again() {
    local directory="$1"
    shift
    local status=0
    (cd "$directory" && exec timeout 20 "$program" "$@") >"$work/again.out" 2>&1 || status=$?
    [ "$status" = 0 ] || fail "the start in $directory ($*) ended with $status: $(cat "$work/again.out")"
}

# Waits until the first window's title names folder $1.
wait_for_title() {
    for _ in $(seq 1 400); do
        [[ "$(xdotool getwindowname "$window")" == *" — $1" ]] && return 0
        sleep 0.05
    done
    fail "the title is $(xdotool getwindowname "$window"), not the folder $1"
}

start_x
start_window_manager
start_program "$roms"
first_pid="$app_pid"
# The first folder's change: "Habilitar controle Pengo" ticked.
xdotool mousemove --window "$window" 176 136 click 1

start_again "$work/elsewhere" "$other/mid dle.A52"
wait_for_title "$other"
kill -0 "$first_pid" 2>/dev/null || fail "the running launcher ended"
[ "$(xdotool search --onlyvisible --name "$main" | wc -l)" = 1 ] || fail "more than one window is shown"
# Leaving the first folder saved it: Pengo's byte is 1.
[ "$(od -An -tu1 -j108 -N1 "$roms/Quorvelin5200.cfg" | tr -d ' ')" = 1 ] ||
    fail "the first folder's change was not saved when it was left"
# The ROM handed over is selected and the list has the focus: Return plays it.
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers Return
wait_for_file "$FAKE5200_LOG" || fail "Return did not play the ROM handed over"
# A folder with no settings of its own opens with the last folder's options: Pengo's too.
printf '%s\0' "$other/mid dle.A52" "-pengo" "-mouse=0" "-frame=1" "-top=24" >"$work/expected"
cmp -s "$work/expected" "$FAKE5200_LOG" || fail "the emulator got: $(od -c "$FAKE5200_LOG" | head)"
rm "$FAKE5200_LOG"

# --help answers by itself, with the launcher running.
(cd "$work/elsewhere" && exec "$program" --help) >"$work/help.out" 2>&1 ||
    fail "--help failed with a launcher running"
grep -q '^Usage: Quorvelin5200' "$work/help.out" || fail "--help said: $(cat "$work/help.out")"

# Starts another launcher with --new-instance (it neither hands over nor serves) and waits until
# its window is in front of window $1; sets new_pid.
new_instance_in_front_of() {
    (cd "$work/elsewhere" && exec "$program" --new-instance "$work/elsewhere") >"$work/new.out" 2>&1 &
    new_pid=$!
    pids+=("$new_pid")
    [ "$(timeout 30 xdotool search --sync --onlyvisible --pid "$new_pid" --name "$main" | head -n1)" != "" ] ||
        fail "the --new-instance window did not appear"
    for _ in $(seq 1 400); do
        [ "$(xdotool getactivewindow)" != "$1" ] && break
        sleep 0.05
    done
    [ "$(xdotool getactivewindow)" != "$1" ] || fail "the --new-instance window did not become active"
}

# Behind a window of another launcher (--new-instance: it neither hands over nor serves), a
# start with nothing to open brings the first to the front and leaves its folder open.
new_instance_in_front_of "$window"
start_again "$HOME"
for _ in $(seq 1 400); do
    [ "$(xdotool getactivewindow)" = "$window" ] && break
    sleep 0.05
done
[ "$(xdotool getactivewindow)" = "$window" ] || fail "the running launcher did not become the active window"
wait_for_title "$other"
kill -0 "$new_pid" 2>/dev/null || fail "the --new-instance launcher ended"
kill "$new_pid"

# Started in a ROM folder with no argument: that folder opens.
start_again "$roms"
wait_for_title "$roms"

# With a box open (About), a ROM handed over brings the box to the front and waits for it: once
# it is closed, the ROM's folder opens with the ROM selected.
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+s
about="$(shown_window '^About$')" || fail "the About box did not open"
# Behind another launcher's window, as before.
new_instance_in_front_of "$about"
start_again "$work/elsewhere" "$other/zulu.bin"
for _ in $(seq 1 400); do
    [ "$(xdotool getactivewindow)" = "$about" ] && break
    sleep 0.05
done
[ "$(xdotool getactivewindow)" = "$about" ] || fail "the About box did not come to the front"
[[ "$(xdotool getwindowname "$window")" == *" — $roms" ]] ||
    fail "the folder changed beneath the box: $(xdotool getwindowname "$window")"
xdotool key --clearmodifiers Escape
wait_gone '^About$'
wait_for_title "$other"
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers Return
wait_for_file "$FAKE5200_LOG" || fail "Return did not play the ROM handed over while the box was open"
[ "$(tr '\0' '\n' <"$FAKE5200_LOG" | head -n1)" = "$other/zulu.bin" ] ||
    fail "the emulator got: $(od -c "$FAKE5200_LOG" | head)"
rm "$FAKE5200_LOG"
kill "$new_pid"

# Closing saves the open folder and ends the one launcher.
xdotool windowfocus --sync "$window"
xdotool key alt+f
app_pid="$first_pid"
wait_for_exit
[ ! -e "$XDG_RUNTIME_DIR/quorvelin5200-${DISPLAY//:/_}" ] || fail "the socket was left behind"
echo "hand_over_test: a ROM handed over opened its folder selected and played, the left folder saved; one window; raised from behind another; --help answered alone; a ROM handed over while the About box was open waited for it and then opened"
