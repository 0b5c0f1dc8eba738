#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer as a Windows user meets it, under wine: installed silently for this user alone
# (no administrator: the manifest asks for none), its files, its Start menu shortcut (started, it
# opens on the user's own folder) and its entry in Apps and features (the HKCU uninstall keys);
# the installed program started in a ROM folder plays once with the exact argument vector; a
# second install repairs a removed file and keeps one shortcut and one entry; the silent
# uninstall removes the program, the shortcut and the keys, and keeps the player's settings (the
# per-user folder's files and the ROM folder's Quorvelin5200.cfg) byte for byte.
# Usage: installer_test.sh INSTALLER VERSION ARGV_ECHO_EXE
installer="$(realpath "$1")"
version="$2"
argv_echo="$(realpath "$3")"
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/wine.sh"
# The folders are wine's own for its user, as the installer finds them: nothing of this
# machine's environment stands in for them.
unset LOCALAPPDATA APPDATA

# The installer's manifest asks for no administrator, so Windows starts it without asking
# (under wine every program runs with the same rights, so only the manifest can show this).
manifest="$(wrestool --extract --raw --type=24 "$installer" | tr -d '\0')"
grep -q 'requestedExecutionLevel level="asInvoker"' <<<"$manifest" ||
    fail "the installer asks for more than the user's rights: $manifest"
wrestool --list --type=group_icon "$installer" | grep -q . || fail "the installer has no icon"

start_wine_display

windows_variable() {
    wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'
}
unix_path() {
    winepath -u "$1" 2>/dev/null
}
local_app_data="$(unix_path "$(windows_variable LOCALAPPDATA)")"
profile="$(windows_variable USERPROFILE)"
[ -d "$local_app_data" ] && [ -n "$profile" ] || fail "wine names no per-user folders"
install_dir="$local_app_data/Programs/Quorvelin5200"
settings_dir="$local_app_data/quorvelin5200"
start_menu="$(unix_path "$(windows_variable APPDATA)")/Microsoft/Windows/Start Menu"
shortcut="$start_menu/Programs/Quorvelin5200.lnk"
uninstall_keys='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall'
key="$uninstall_keys\\Quorvelin5200"

# The wine configuration outlives the test: what a run that ended halfway installed or saved is
# removed before and after, so that each run starts as a user who never installed the program.
remove_leftovers() {
    rm -rf "$install_dir" "$settings_dir" "$shortcut"
    wine reg delete "$key" /f >/dev/null 2>&1 || true
}
remove_leftovers

# Runs the installer silently, as a user would run it with /S; it ends when it is done.
run_installer() {
    wine "$installer" /S || fail "the installer ended with status $?"
}

# The type and data of value $1 of the uninstall entry, as "reg query" shows them. A query that
# fails, or shows no such value, says what it printed (once, under load, one gave no value).
registry_value() {
    local shown value
    shown="$(wine reg query "$key" /v "$1" 2>"$work/reg.err")" ||
        fail "reg query of $1 ended with status $?: $(tr -d '\r' <"$work/reg.err")"
    value="$(tr -d '\r' <<<"$shown" | sed -n "s/^ *$1 \{2,\}\(REG_[A-Z_]*\) \{2,\}\(.*\)$/\1 \2/p")"
    [ -n "$value" ] || echo "reg query of $1 showed: $shown $(cat "$work/reg.err")" >&2
    printf '%s\n' "$value"
}

# The entries named after the program: the Start menu's (in any folder of it) and the uninstall
# keys'. Exactly one of each after any number of installs.
count_entries() {
    local shortcuts keys
    shortcuts="$(find "$start_menu" -iname '*quorvelin*' | wc -l)"
    keys="$(wine reg query "$uninstall_keys" 2>/dev/null | tr -d '\r' | grep -ic 'quorvelin' || true)"
    echo "$shortcuts $keys"
}

# Whether file $1 holds the text $2, stored as 8-bit or as UTF-16 characters: compared as byte
# values, aligned on bytes.
holds_text() {
    local bytes
    bytes="$(od -An -v -tx1 "$1" | tr -s ' \n' '  ')"
    local narrow wide
    narrow="$(printf '%s' "$2" | od -An -v -tx1 | tr -s ' \n' '  ')"
    wide="$(printf '%s' "$2" | iconv -t UTF-16LE | od -An -v -tx1 | tr -s ' \n' '  ')"
    [[ "$bytes " == *"${narrow% } "* || "$bytes " == *"${wide% } "* ]]
}

run_installer
exe="$install_dir/Quorvelin5200.exe"
exe_windows="$(windows_path "$exe")"
uninstaller_windows="$(windows_path "$install_dir/Uninstall.exe")"
for file in Quorvelin5200.exe quorvelin5200-lng.exe Uninstall.exe README.txt COPYING \
    languages/English.lng languages/Portuguese.lng languages/Spanish.lng languages/French.lng \
    languages/German.lng translations/quorvelin5200_de.qm translations/qtbase_de.qm; do
    [ -f "$install_dir/$file" ] || fail "the installer put no $file in $install_dir"
done

# The Start menu entry: one shortcut to the installed program, with its icon.
[ -f "$shortcut" ] || fail "no Start menu shortcut at $shortcut"
holds_text "$shortcut" "$exe_windows" || fail "the shortcut does not name $exe_windows"
[ "$(count_entries)" = "1 1" ] || fail "after one install: $(count_entries) (shortcuts, keys)"

# Apps and features: what it shows, and how it uninstalls.
size_kib="$(find "$install_dir" -type f -printf '%s\n' | awk '{ sum += $1 } END { print int(sum / 1024) }')"
estimated="$(registry_value EstimatedSize)"
estimated_kib=$((${estimated#REG_DWORD }))
[ $((estimated_kib - size_kib)) -le 16 ] && [ $((size_kib - estimated_kib)) -le 16 ] ||
    fail "EstimatedSize is $estimated_kib KiB, the installed files $size_kib KiB"
while IFS='|' read -r name expected; do
    got="$(registry_value "$name")"
    [ "$got" = "$expected" ] || fail "uninstall entry $name: \"$got\", not \"$expected\""
done <<EOF
DisplayName|REG_SZ Quorvelin5200
DisplayVersion|REG_SZ $version
Publisher|REG_SZ Morvath and the Quorvelin5200 developers
DisplayIcon|REG_SZ $exe_windows,0
InstallLocation|REG_SZ $(windows_path "$install_dir")
UninstallString|REG_SZ "$uninstaller_windows"
QuietUninstallString|REG_SZ "$uninstaller_windows" /S
NoModify|REG_DWORD 0x1
NoRepair|REG_DWORD 0x1
EOF

# Started from the shortcut the way the Start menu starts it, the program opens on the user's
# own folder (nothing is remembered yet) and, closed there, writes nothing.
wine start /unix "$shortcut" >"$work/program.out" 2>&1
window="$(shown_window "Quorvelin Atari 5200 Frontend")" || fail "the shortcut started no window"
title="$(xdotool getwindowname "$window")"
[[ "$title" == *"$profile" ]] || fail "started from the shortcut, the window shows \"$title\""
press_in "$window" alt+f
wait_gone "Quorvelin Atari 5200 Frontend"
[ -e "$(unix_path "$profile")/Quorvelin5200.cfg" ] && fail "a settings file was left in $profile"

# The installed program in a ROM folder (a name with a blank) plays the second ROM; the folder's
# own 5200.exe, a program that writes back its argument vector, is trusted with "Run it".
roms="$work/My ROMs"
mkdir -p "$roms"
printf 'rom' >"$roms/Adventure.bin"
printf 'rom' >"$roms/Berzerk.bin"
cp "$argv_echo" "$roms/5200.exe"
log="$work/emulator.log"
export QUORVELIN_ARGV_ECHO="$(windows_path "$log")"
hold_emulator
program="wine"
start_program "$roms" "$exe"
press_in "$window" Down Down alt+j
question="$(shown_window '^Quorvelin5200$' 60)" ||
    fail "the folder's own 5200.exe was not asked about"
press_in "$question" alt+r
wait_for_file "$log" || fail "the emulator was not started"
expect_emulator_arguments "$log" "$(windows_path "$roms/Berzerk.bin")" \
    "-mouse=0" "-frame=1" "-top=24"
end_emulator
press_in "$window" alt+f
wait_for_exit
[ "$(stat -c %s "$roms/Quorvelin5200.cfg")" = 117 ] || fail "the ROM folder's settings were not saved"
# The player's settings: the ROM folder's file and the per-user folder's (the trusted program,
# the recent folders).
[ -f "$settings_dir/trusted-programs" ] || fail "no per-user settings in $settings_dir"
find "$roms/Quorvelin5200.cfg" "$settings_dir" -type f -exec sha256sum {} + >"$work/settings.sha256"

# Installed again over a damaged install: the removed file is back, one shortcut, one entry, and
# the settings are as they were.
rm "$install_dir/languages/German.lng"
run_installer
[ -f "$install_dir/languages/German.lng" ] || fail "installing again did not repair the install"
[ -f "$shortcut" ] || fail "installing again left no shortcut"
[ "$(count_entries)" = "1 1" ] || fail "after two installs: $(count_entries) (shortcuts, keys)"
sha256sum --quiet -c "$work/settings.sha256" || fail "installing again changed the settings"

# Uninstalled the way Apps and features does it quietly. The uninstaller runs on as a copy of
# itself (so that it can remove its own file) after the one started has ended: the wine server
# ends when every program in it has.
wine "$install_dir/Uninstall.exe" /S
timeout 120 wineserver --wait || fail "the uninstaller did not end"
[ -e "$install_dir" ] && fail "the program's folder is still there: $(find "$install_dir")"
[ -e "$shortcut" ] && fail "the Start menu shortcut is still there"
[ "$(count_entries)" = "0 0" ] || fail "after uninstalling: $(count_entries) (shortcuts, keys)"
wine reg query "$key" >/dev/null 2>&1 && fail "the uninstall entry is still there"
sha256sum --quiet -c "$work/settings.sha256" || fail "uninstalling changed the player's settings"
echo "installer_test: installed for this user with a shortcut and its uninstall entry, played" \
    "with the exact vector, repaired by a second install, uninstalled keeping the settings"
