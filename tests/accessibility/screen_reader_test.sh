#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a screen reader reads it, through AT-SPI, on a session bus of the test's own
# with its own accessibility bus and registry: in the C locale (the stored captions) and at an
# English first start. Each window's controls by role, name and label (one table); Play's and
# the list's context menus read alike at every opening; Play's command as its description; the
# empty folder's hint as the list's; the failure window's output view named by its caption; and
# Tab reaching the device group at a first start, its first choice focused, not selected.
# Usage: screen_reader_test.sh PROGRAM FAKE_EMULATOR PYTHON BUS_LAUNCHER REGISTRY
if [ -z "${QUORVELIN_PRIVATE_BUS:-}" ]; then
    # The bus ends with the script; dbus-run-session's exit is the script's.
    QUORVELIN_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
program="$1"
fake="$2"
python="$3"
bus_launcher="$4"
registry="$5"
here="$(cd "$(dirname "$0")" && pwd -P)"
source "$here/../e2e/lib.sh"

start_x
start_window_manager

source "$here/accessibility_bus.sh"
trap 'status=$?; end_accessibility; cleanup "$status"' EXIT
# The accessibility bus, announced on the session bus as a desktop's is, and the registry that
# screen readers ask for the applications on it.
start_accessibility "$bus_launcher" "$registry"

read_as_screen_reader() {
    "$python" "$here/screen_reader.py" "$app_pid" "$@" || fail "$*"
}
end_program() {
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
}
# A person who never ran the program, and a ROM folder $work/NAME (set as roms) with two ROMs
# and the fake emulator, trusted.
first_start_in() {
    export HOME="$work/home-$1" XDG_CONFIG_HOME="$work/config-$1"
    mkdir -p "$HOME" "$XDG_CONFIG_HOME"
    roms="$work/$1"
    mkdir "$roms"
    roms="$(cd "$roms" && pwd -P)"
    cp "$fake" "$roms/5200"
    trust_program "$roms/5200"
    printf rom >"$roms/a.bin"
    printf rom >"$roms/b.bin"
}
export FAKE5200_LOG="$work/emulator.log"

# The C locale: the stored captions, an emulator that fails.
first_start_in c-locale
export FAKE5200_STDERR=$'loading\nbad header\n' FAKE5200_EXIT=3
start_program "$roms"
read_as_screen_reader table C "$here/expected_table.tsv"
read_as_screen_reader menus
read_as_screen_reader play-description "$roms/5200 $roms/a.bin -mouse=0 -frame=1 -top=24"
read_as_screen_reader play-fails
read_as_screen_reader table "C failure" "$here/expected_table.tsv"
end_program
unset FAKE5200_STDERR FAKE5200_EXIT

# An empty folder: its hint is what the list says.
first_start_in empty
rm "$roms"/*.bin
start_program "$roms"
read_as_screen_reader empty-list \
    'No ROM images in this folder.\nPress Ctrl+O or right-click to choose a ROM folder.'
end_program

# An English first start: the shipped language's device choices, none selected.
unset LC_ALL LC_MESSAGES
export LANG=en_US.UTF-8
first_start_in english
start_program "$roms"
read_as_screen_reader table en "$here/expected_table.tsv"
read_as_screen_reader tab-stops 18 Keyboard
end_program

echo "screen_reader_test: the tables, menus at every opening, descriptions, names and tab stops"
