#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A language file written byte by byte is applied at start-up: a person plays and quits with the
# accelerators of the language's own captions, the saved device choice reaches the emulator as
# -control=stickd, and the settings file comes back unchanged.
# Usage: language_test.sh PROGRAM FAKE_EMULATOR [SCREENSHOT]
program="$1"
fake="$2"
shot="${3:-}"
source "$(dirname "$0")/lib.sh"

make_rom_folder_with_fake_emulator

# One field: a length byte, the text's bytes, then junk up to 100 bytes.
field() {
    local length
    length="$(printf '%s' "$1" | wc -c)"
    printf "\\$(printf %03o "$length")"
    printf '%s' "$1"
    head -c $((100 - length)) /dev/zero | tr '\0' 'J'
}

# English captions; Run is "&Play" and Close "&Quit", so only an applied language answers to
# Alt+P and Alt+Q. The analogue choice is stored in Windows-1252 (o acute as 0xF3).
{
    field "Control device"
    field "Keyboard"
    field "Joystick anal"$'\xf3'"gico"
    field "Digital joystick"
    field "Mouse"
    field "Enable Pengo control"
    field "Recalibrate joystick"
    field "Run Bount Bob"
    field "Disable sound"
    field "Limit speed"
    field "Disable joystick"
    field "Modex"
    field "Debug"
    field "Frame"
    field "Top"
    field "&Play"
    field "&About"
    field "&Quit"
} >"$roms/en.lng"
[ "$(stat -c %s "$roms/en.lng")" = 1818 ] || fail "the language fixture is not 1818 bytes"

# Control "stickd", LanguageFile "en.lng", no switches, Mouse 0, Frame 1, Top 24.
{
    printf '\006stickd'
    printf '\006en.lng'
    head -c 94 /dev/zero
    printf '\000\000\000\000\000\000'
    printf '\000\001\030'
} >"$roms/Quorvelin5200.cfg"
[ "$(stat -c %s "$roms/Quorvelin5200.cfg")" = 117 ] || fail "the settings fixture is not 117 bytes"
cp "$roms/Quorvelin5200.cfg" "$work/expected.cfg"

start_x
start_program "$roms"

xdotool key alt+p
wait_for_file "$FAKE5200_LOG" || fail "Alt+P did not start the emulator: the language was not applied"
printf '%s\0' "" "-control=stickd" "-mouse=0" "-frame=1" "-top=24" >"$work/expected-args"
cmp -s "$work/expected-args" "$FAKE5200_LOG" ||
    fail "the emulator got: $(od -c "$FAKE5200_LOG" | head -n 5)"

[ -n "$shot" ] && screenshot "$shot"

xdotool key alt+q
wait_for_exit

# The language path and the device keyword survive the save byte for byte.
cmp "$work/expected.cfg" "$roms/Quorvelin5200.cfg" ||
    fail "saved settings differ: $(od -A d -t x1 "$roms/Quorvelin5200.cfg" | head -n 3)"
echo "language_test: the language applied at start-up, -control=stickd received, settings kept"
