#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The packaged Windows program answers its command line where a Windows user looks, under wine.
# Started from a console (by a program that has one, as cmd.exe has) it attaches to that
# console and writes --help, --version and a refused argument there, on a line of its own after
# the prompt, with the statuses the Linux program gives (0, 0, 2) and no box; a redirection to a
# file or a pipe keeps the text; started as Explorer starts it (no console, no standard handles)
# it shows the same in a box. The languages tool, a console program, answers in its console.
# Usage: console_test.sh ZIP CONSOLE_RUN_EXE VERSION (as the About box shows it)
zip="$(realpath "$1")"
console_run="$(realpath "$2")"
version="$3"
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/wine.sh"

start_wine_display

unpack_zip "$zip"
usage='Usage: Quorvelin5200 [--help | --version] [--new-instance] [DIR | ROM]'

exe="$(windows_path "$exe")"
tool="$(windows_path "$folder/quorvelin5200-lng.exe")"

# Runs a Windows program with its arguments from a console of its own, as from cmd.exe's window;
# sets status, and the console's lines (the prompt "C:\>" first) in $work/console. A box the
# program shows meanwhile would hold it until the time-out: status 124. As on Windows, the
# program gets neither the console nor standard handles: it attaches to its parent's console.
# in_inherited_console: it gets both, as wine hands them down, and as a console program does.
in_console() {
    run_in_console --no-handles "$@"
}
in_inherited_console() {
    run_in_console "" "$@"
}
run_in_console() {
    local mode=("$1")
    shift
    [ -n "${mode[0]}" ] || mode=()
    rm -f "$work/console"
    status=0
    timeout 120 wine "$console_run" "${mode[@]}" "$(windows_path "$work/console")" "$@" \
        </dev/null >"$work/run.out" 2>&1 || status=$?
    [ "$status" != 124 ] || fail "$* did not end (held by a box?)"
    [ -f "$work/console" ] || fail "no console text for $*: $(cat "$work/run.out")"
}
expect_console() {
    local expected="$1"
    [ "$(cat "$work/console")" = "$expected" ] ||
        fail "the console showed:
$(cat "$work/console")
---- expected:
$expected"
}

# Redirected to a file by cmd.exe, as a user types it: the help is all there, in Windows lines.
(cd "$folder" && timeout 120 wine cmd /c "Quorvelin5200.exe --help > help.txt") </dev/null ||
    fail "--help redirected by cmd ended with status $?"
help="$(tr -d '\r' <"$folder/help.txt")"
[ "$(head -n 1 <<<"$help")" = "$usage" ] || fail "help.txt starts: $(head -n 1 <<<"$help")"
grep -q -- '--version' <<<"$help" || fail "help.txt lacks --version: $help"
grep -qF '%LOCALAPPDATA%\quorvelin5200' <<<"$help" ||
    fail "the help names another per-user folder: $help"
[ "$(grep -c $'\r$' "$folder/help.txt")" = "$(wc -l <"$folder/help.txt")" ] ||
    fail "help.txt has lines without a CR"

# From a console: the same text in it, starting after the prompt on a line of its own.
in_console "$exe" --help
[ "$status" = 0 ] || fail "--help in a console ended with status $status"
expect_console "C:\\>
$help"
in_console "$exe" --version
[ "$status" = 0 ] || fail "--version in a console ended with status $status"
expect_console "C:\\>
Quorvelin5200 $version"
in_inherited_console "$exe" --version
[ "$status" = 0 ] || fail "--version in a console handed down ended with status $status"
expect_console "C:\\>
Quorvelin5200 $version"

# Refused, in the console, without a box: an unknown option, and a missing folder whose name
# the console's code page lacks (written as UTF-16, it reads right).
in_console "$exe" --bogus
[ "$status" = 2 ] || fail "a refused option in a console ended with status $status"
expect_console "C:\\>
Quorvelin5200: unknown option --bogus
$usage"
missing="$(windows_path "$work")\\Ελληνικά"
in_console "$exe" "$missing"
[ "$status" = 2 ] || fail "a missing folder in a console ended with status $status"
sed -n 2p "$work/console" | grep -qF "Quorvelin5200: $missing: " ||
    fail "the missing folder was told as: $(cat "$work/console")"
[ "$(sed -n 3p "$work/console")" = "$usage" ] || fail "no usage after the refusal: $(cat "$work/console")"

# Standard error sent to a file: the refusal is there, and no box holds the program.
status=0
(cd "$folder" && timeout 120 wine cmd /c "Quorvelin5200.exe --bogus 2> refused.txt") </dev/null ||
    status=$?
[ "$status" = 2 ] || fail "a refusal redirected by cmd ended with status $status"
[ "$(tr -d '\r' <"$folder/refused.txt")" = "Quorvelin5200: unknown option --bogus
$usage" ] || fail "refused.txt holds: $(cat "$folder/refused.txt")"
# Into a pipe.
piped="$(timeout 120 wine "$exe" --version </dev/null | tr -d '\r')" || fail "--version into a pipe failed"
[ "$piped" = "Quorvelin5200 $version" ] || fail "--version into a pipe wrote: $piped"

# Started as Explorer starts it: no console to write to, so a box says it, and only closing it
# ends the program, with the same status.
for arguments in "--help:0" "--version:0" "--bogus:2"; do
    wine "$console_run" --no-console "$exe" "${arguments%:*}" </dev/null >"$work/run.out" 2>&1 &
    run_pid=$!
    pids+=("$run_pid")
    box="$(shown_window '^Quorvelin5200$' 60)" || fail "no box for ${arguments%:*} without a console"
    kill -0 "$run_pid" 2>/dev/null || fail "the program ended before its box was closed"
    press_in "$box" Return
    status=0
    wait "$run_pid" || status=$?
    [ "$status" = "${arguments#*:}" ] ||
        fail "${arguments%:*} without a console ended with status $status"
    wait_gone '^Quorvelin5200$'
done

# The languages tool is a console program: it writes into its console as any command-line tool
# does, from where the prompt left the cursor.
headers="$(x86_64-w64-mingw32-objdump -p "$folder/quorvelin5200-lng.exe")"
grep -q 'Subsystem.*(Windows CUI)' <<<"$headers" || fail "quorvelin5200-lng.exe is no console program"
in_inherited_console "$tool" --help
[ "$status" = 0 ] || fail "the languages tool's --help ended with status $status"
grep -q '^C:\\>Usage: quorvelin5200-lng to-text' "$work/console" ||
    fail "the languages tool's help: $(cat "$work/console")"
in_inherited_console "$tool" --version
[ "$status" = 0 ] || fail "the languages tool's --version ended with status $status"
expect_console "C:\\>quorvelin5200-lng $version"
in_inherited_console "$tool" --bogus
[ "$status" = 2 ] || fail "the languages tool refused with status $status"
grep -q '^C:\\>Usage: quorvelin5200-lng to-text' "$work/console" ||
    fail "the languages tool's refusal: $(cat "$work/console")"

echo "windows_e2e_console: --help, --version and 2 refusals told in the console they were started from, 2 redirected to files, 1 into a pipe, 3 in a box without a console; the languages tool answers in its console"
