#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The portable .zip as a Windows user meets it, under wine: unzipped, Quorvelin5200.exe started
# in a ROM folder, a ROM picked and played through a 5200.exe that writes its argument vector
# (compared whole), the window closed with the settings saved as one 117-byte record, which the
# Linux program then reads back: it plays with the same options. Then a shipped language is
# applied, its accelerators work and its path is stored, and the About box opens (with its
# button and with Alt+A) and closes.
# Usage: play_test.sh ZIP ARGV_ECHO_EXE LINUX_PROGRAM FAKE_EMULATOR
zip="$(realpath "$1")"
argv_echo="$(realpath "$2")"
linux_program="$(realpath "$3")"
fake="$(realpath "$4")"
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/wine.sh"

start_wine_display

# The package: one folder, the program with its languages and translations beside it.
unpack_zip "$zip"
for file in Quorvelin5200.exe quorvelin5200-lng.exe README.txt COPYING \
    languages/English.lng languages/Portuguese.lng languages/Spanish.lng languages/French.lng \
    languages/German.lng translations/quorvelin5200_de.qm translations/qtbase_de.qm; do
    [ -f "$folder/$file" ] || fail "the .zip has no $file"
done
# A Windows GUI program (no console window), stripped, with the program's icon.
headers="$(x86_64-w64-mingw32-objdump -p "$exe")"
grep -q 'Subsystem.*(Windows GUI)' <<<"$headers" || fail "Quorvelin5200.exe is no GUI program"
if x86_64-w64-mingw32-objdump -h "$exe" | grep -q '\.debug_'; then
    fail "Quorvelin5200.exe is not stripped"
fi
wrestool --list --type=group_icon "$exe" | grep -q . || fail "Quorvelin5200.exe has no icon"



roms="$work/roms"
mkdir -p "$roms"
printf 'rom' >"$roms/Adventure.bin"
printf 'rom' >"$roms/Berzerk.bin"
cp "$argv_echo" "$roms/5200.exe"
log="$work/emulator.log"
export QUORVELIN_ARGV_ECHO="$(windows_path "$log")"
hold_emulator
# The per-user folder (recent folders) of a user who never ran the program.
export LOCALAPPDATA="$(windows_path "$HOME")"

program="wine"
start_program "$roms" "$exe"

# The second ROM, then the Top number; Alt+J plays.
press_in "$window" Down Down
click_in "$window" 440 254
xdotool key ctrl+a
xdotool type --delay 20 "44"
xdotool key alt+j
# The folder's own 5200.exe is asked about first; "Run it" lets it run, now and from then on.
question="$(shown_window '^Quorvelin5200$' 60)" ||
    fail "the folder's own 5200.exe was not asked about"
[ -e "$log" ] && fail "the folder's own 5200.exe ran before the answer"
press_in "$question" alt+r
wait_for_file "$log" || fail "the emulator was not started"
expect_emulator_arguments "$log" "$(windows_path "$roms/Berzerk.bin")" \
    "-mouse=0" "-frame=1" "-top=44"
end_emulator

press_in "$window" alt+f
wait_for_exit
[ "$(stat -c %s "$roms/Quorvelin5200.cfg")" = 117 ] ||
    fail "the settings are $(stat -c %s "$roms/Quorvelin5200.cfg") bytes, not one record"

# The Linux program in the same folder plays with the options the Windows one saved.
rm "$roms/5200.exe"
cp "$fake" "$roms/5200"
trust_program "$roms/5200"
export FAKE5200_LOG="$work/linux-emulator.log"
program="$linux_program"
start_program "$roms"
xdotool key Down Down alt+j
wait_for_file "$FAKE5200_LOG" || fail "the Linux program did not start the emulator"
printf '%s\0' "$roms/Berzerk.bin" "-mouse=0" "-frame=1" "-top=44" >"$work/expected-linux"
cmp -s "$work/expected-linux" "$FAKE5200_LOG" ||
    fail "the Linux program read back: $(tr '\0' '|' <"$FAKE5200_LOG")"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true

# A shipped language: the Language button, then the first row of the Languages window. The same
# 5200.exe again: trusted since the first Play.
rm "$roms/5200"
cp "$argv_echo" "$roms/5200.exe"
rm -f "$log"
program="wine"
start_program "$roms" "$exe"
click_in "$window" $((288 + 50)) $((396 + 12))
languages_window="$(shown_window '^Languages$')" ||
    fail "the Languages window did not open"
click_in "$languages_window" 40 $((6 + 2 + 6)) --repeat 2 --delay 80
press_in "$window" alt+p
wait_for_file "$log" || fail "Alt+P did not play: the shipped English was not applied"
end_emulator

# The About button opens the About box, and so does English's Alt+A; Escape closes it.
click_in "$window" $((264 + 37)) $((360 + 12))
about="$(shown_window '^About$')" ||
    fail "the About box did not open"
screenshot "$work/about.png"
press_in "$about" Escape
wait_gone '^About$'
press_in "$window" alt+a
about="$(shown_window '^About$')" || fail "Alt+A did not open the About box"
press_in "$about" Escape
wait_gone '^About$'
press_in "$window" alt+c
wait_for_exit

# Stored as the earlier Windows version stores a path: a length byte, then the ANSI bytes.
stored="$(windows_path "$folder/languages/English.lng")"
expected="$(printf "\\$(printf %03o "${#stored}")")$stored"
got="$(head -c 108 "$roms/Quorvelin5200.cfg" | tail -c 101 | head -c $((${#stored} + 1)))"
[ "$got" = "$expected" ] || fail "the settings keep \"$got\", not $stored"
echo "play_test: unzipped, played Berzerk with the exact vector, saved one record that the Linux" \
    "program reads back alike, applied the shipped English, opened the About box with its button" \
    "and with Alt+A and closed it"
