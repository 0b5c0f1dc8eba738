#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An emulator that fails, under wine, from the portable .zip: one that writes to its standard
# error and ends with status 3, one that crashes with an access violation and one that floods its
# standard error each get a failure window of their own; one that ends with status 0 gets none.
# During the flood the main window plays on. The window's text is Qt's own drawing, which no
# tool here reads: what each window says is checked where the launcher says it too, on its
# standard error (windows_emulator_run_tests reads the windows themselves).
# Usage: failure_test.sh ZIP FAILING_EMULATOR_EXE
zip="$(realpath "$1")"
failing="$(realpath "$2")"
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/wine.sh"

start_wine_display
unpack_zip "$zip"

# The emulator ends as its ROM's name says (tests/support/FailingEmulator.cpp). Listed in this
# order: crash, exit0, exit3, flood.
roms="$work/roms"
mkdir -p "$roms"
for rom in crash exit0 exit3 flood; do
    printf 'rom' >"$roms/$rom.bin"
done
cp "$failing" "$roms/5200.exe"
starts="$work/starts"
export QUORVELIN_FAILING_STARTS="$(windows_path "$starts")"
export QUORVELIN_FLOOD_STOP="$(windows_path "$work")\\stop"
export LOCALAPPDATA="$(windows_path "$HOME")"

# Waits until the emulator for ROM $1 has ended for the $2nd time.
wait_for_end() {
    for _ in $(seq 1 1200); do
        [ "$(grep -cx "$1 ends" "$starts" 2>/dev/null)" = "$2" ] && return 0
        sleep 0.05
    done
    fail "the emulator for $1.bin did not end: $(cat "$starts" 2>/dev/null)"
}
# What the launcher wrote to its standard error, without the C runtime's CRs.
launcher_said() {
    tr -d '\r' <"$work/program.out"
}
expect_said() {
    launcher_said | grep -qxF "$1" || fail "the launcher did not say \"$1\": $(launcher_said | tail -n 20)"
}

program="wine"
start_program "$roms" "$exe"

# Status 0: the second ROM. The folder's own 5200.exe is asked about first.
press_in "$window" Home Down alt+j
question="$(shown_window '^Quorvelin5200$' 60)" || fail "the folder's own 5200.exe was not asked about"
press_in "$question" alt+r
wait_gone '^Quorvelin5200$'
wait_for_end exit0 1

# Status 3: one window, for this one only (the first ended before it started).
press_in "$window" Down alt+j
wait_for_failure_windows 1
expect_said 'exit3: cannot read the cartridge'
expect_said 'Quorvelin5200: the emulator ended with status 3 (ROM exit3.bin)'
launcher_said | grep -qxF 'exit0: cannot read the cartridge' ||
    fail "the emulator's standard error was not passed on for status 0"
launcher_said | grep -qF '(ROM exit0.bin)' && fail "status 0 was reported: $(launcher_said)"

# A crash: a second window, the exception by its name.
press_in "$window" Home alt+j
wait_for_failure_windows 2
expect_said 'crash: loading'
expect_said 'Quorvelin5200: the emulator crashed with exception 0xC0000005, access violation (ROM crash.bin)'

# A flood that goes on until told to stop: the launcher reads it as it comes and passes it on,
# and the main window plays another ROM meanwhile.
press_in "$window" End alt+j
for _ in $(seq 1 1200); do
    [ "$(launcher_said | grep -c '^flood line ')" -gt 1000 ] && break
    sleep 0.05
done
[ "$(launcher_said | grep -c '^flood line ')" -gt 1000 ] || fail "the flood was not passed on"
[ -e "$work/stop" ] && fail "the flood stopped by itself"
press_in "$window" Home Down alt+j
wait_for_end exit0 2
grep -qx 'flood ends' "$starts" && fail "the flood ended before the second ROM was played"
touch "$work/stop"
wait_for_end flood 1
wait_for_failure_windows 3
launcher_said | grep -A1 -xF 'flood ends' | tail -n 1 |
    grep -qxF 'Quorvelin5200: the emulator ended with status 4 (ROM flood.bin)' ||
    fail "the flood's last line and its status: $(launcher_said | tail -n 3)"
[ "$(launcher_said | grep -c 'Quorvelin5200: the emulator ')" = 3 ] ||
    fail "not three endings told: $(launcher_said | grep 'Quorvelin5200: the emulator ')"
[ "$(failure_windows | wc -l)" = 3 ] || fail "$(failure_windows | wc -l) failure windows, not 3"
screenshot "$work/failures.png"

# Closing the main window ends the program, failure windows and all.
press_in "$window" alt+f
wait_for_exit
[ -z "$(failure_windows)" ] || fail "failure windows are left: $(failure_windows)"
echo "failure_test: status 3, a crash and a flood each in a window of its own, status 0 in none;" \
    "played on during the flood"
