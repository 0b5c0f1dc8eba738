#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A person who never ran the program starts it in a ROM folder from an empty home folder. With
# no language saved, the captions come from the shipped language of their locale: the Alt keys
# of its captions play and close. The settings then keep that language's full path, and nothing
# is written into the home folder. A C locale names no language: the stored Portuguese captions
# stay, and no language is saved.
# Usage: locale_test.sh PROGRAM FAKE_EMULATOR LANGUAGES_FOLDER
program="$1"
fake="$2"
languages="$(cd "$3" && pwd -P)"
source "$(dirname "$0")/lib.sh"

start_x

# first_start NAME PLAY_KEY CLOSE_KEY SAVED, with the locale variables already set: starts in a
# fresh ROM folder with a fresh home, plays and closes by the captions' Alt keys, and checks the
# saved language file (SAVED, or none when empty) and the home folder.
first_start() {
    local name="$1" play_key="$2" close_key="$3" saved="$4"
    # Per-user settings have a place of their own, outside the home folder watched here.
    export HOME="$work/home-$name" XDG_CONFIG_HOME="$work/config-$name"
    mkdir -p "$HOME" "$XDG_CONFIG_HOME"
    roms="$work/roms-$name"
    mkdir -p "$roms"
    cp "$fake" "$roms/5200"
    trust_program "$roms/5200"
    printf 'rom' >"$roms/game.bin"
    export FAKE5200_LOG="$work/emulator-$name.log"

    start_program "$roms"
    xdotool key --clearmodifiers "$play_key"
    wait_for_file "$FAKE5200_LOG" || fail "$name: $play_key did not play"
    xdotool key --clearmodifiers "$close_key"
    wait_for_exit

    local expected got
    expected="$(printf "\\$(printf %03o "${#saved}")")$saved"
    got="$(head -c 108 "$roms/Quorvelin5200.cfg" | tail -c 101 | head -c $((${#saved} + 1)))"
    [ "$got" = "$expected" ] || fail "$name: the settings keep \"$got\", not \"$saved\""
    [ -z "$(ls -A "$HOME")" ] || fail "$name: written into the home folder: $(ls -A "$HOME")"
}

unset LC_ALL LC_MESSAGES
export LANG=en_US.UTF-8
first_start english alt+p alt+c "$languages/English.lng"

export LC_ALL=de_DE.UTF-8
first_start german alt+p alt+s "$languages/German.lng"

# Alt+S would open "Sobre" here, so Alt+F closes.
export LC_ALL=C.UTF-8 LANG=de_DE.UTF-8
first_start c-locale alt+j alt+f ""

echo "locale_test: English for LANG=en_US, German for LC_ALL=de_DE, the stored captions for C"
