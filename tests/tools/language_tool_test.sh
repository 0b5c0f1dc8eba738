#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The languages tool both ways: each shipped language to text and back gives the very file the
# build made, its text has the source's captions; a file with every byte from 0x80 to 0xFF comes
# back byte for byte; faulty texts are refused with their line and write nothing.
# Usage: language_tool_test.sh TOOL SOURCES_FOLDER BUILT_FOLDER
set -euo pipefail
tool="$1"
sources="$2"
built="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

count=0
for lng in "$built"/*.lng; do
    name="$(basename "$lng" .lng)"
    "$tool" to-text "$lng" "$work/$name.txt"
    "$tool" to-lng "$work/$name.txt" "$work/$name.lng"
    cmp "$lng" "$work/$name.lng" || fail "$name.lng does not come back through its text"
    diff <(grep -v '^#' "$sources/$name.txt") <(grep -v '^#' "$work/$name.txt") ||
        fail "$name.lng as text has other captions than its source"
    count=$((count + 1))
done
[ "$count" -ge 2 ] || fail "only $count shipped languages were built"

# A file of several records keeps every one, in its order, both ways.
cat "$built/English.lng" "$built/French.lng" "$built/German.lng" >"$work/three.lng"
"$tool" to-text "$work/three.lng" "$work/three.txt"
[ "$(grep -vc '^#' "$work/three.txt")" = 54 ] || fail "three records did not give 54 captions"
diff <(grep -v '^#' "$sources/English.txt" "$sources/French.txt" "$sources/German.txt" -h) \
    <(grep -v '^#' "$work/three.txt") || fail "three records as text are not the sources in order"
"$tool" to-lng "$work/three.txt" "$work/three-back.lng"
cmp "$work/three.lng" "$work/three-back.lng" || fail "three records do not come back in order"

# One field: its length byte, the bytes, zeros up to 100.
field() {
    local length
    length="$(printf '%s' "$1" | wc -c)"
    printf "\\$(printf %03o "$length")"
    printf '%s' "$1"
    head -c $((100 - length)) /dev/zero
}
high=""
for byte in $(seq 128 255); do
    high+="$(printf "\\$(printf %03o "$byte")")"
done
{
    LC_ALL=C field "${high:0:100}"
    LC_ALL=C field "${high:100}"
    for _ in $(seq 3 18); do field "x"; done
} >"$work/high.lng"
[ "$(stat -c %s "$work/high.lng")" = 1818 ] || fail "the fixture is not 1818 bytes"
"$tool" to-text "$work/high.lng" >"$work/high.txt"
iconv -f UTF-8 -t UTF-8 "$work/high.txt" >/dev/null || fail "the text is not UTF-8"
grep -q '€' "$work/high.txt" || fail "0x80 is not the euro sign in the text"
"$tool" to-lng "$work/high.txt" "$work/high-back.lng"
cmp "$work/high.lng" "$work/high-back.lng" || fail "bytes 0x80 to 0xFF do not come back"

# Refusals: the line named, exit status 1, no file written.
refuse() {
    local says="$1"
    local status=0
    "$tool" to-lng "$work/bad.txt" "$work/bad.lng" 2>"$work/err" || status=$?
    [ "$status" = 1 ] || fail "a text with $says gave status $status"
    grep -q "$says" "$work/err" || fail "for $says it said: $(cat "$work/err")"
    [ ! -e "$work/bad.lng" ] || fail "a file was written for $says"
}
grep -v '^#' "$sources/English.txt" | head -n 17 >"$work/bad.txt"
refuse "line 17: 17 captions"
{ echo "Ω"; grep -v '^#' "$sources/English.txt" | tail -n 17; } >"$work/bad.txt"
refuse "line 1: a character that Windows-1252 does not have"

# Asked-for help and version go to standard output; a wrong call gets the usage on standard
# error and status 2; help that cannot be written is a failure that says so.
for option in --help -h; do
    "$tool" "$option" >"$work/out" 2>"$work/err" || fail "$option failed"
    head -n1 "$work/out" | grep -q '^Usage: quorvelin5200-lng to-text' || fail "$option printed: $(cat "$work/out")"
    grep -q -- '--version' "$work/out" || fail "$option does not name --version"
    [ ! -s "$work/err" ] || fail "$option wrote to standard error: $(cat "$work/err")"
done
"$tool" --version >"$work/out" 2>"$work/err" || fail "--version failed"
grep -Eqx 'quorvelin5200-lng [0-9]+\.[0-9]+(\.[0-9]+)*( [a-z0-9]+)?' "$work/out" || fail "--version printed: $(cat "$work/out")"
for option in --help --version; do
    status=0
    "$tool" "$option" >&- 2>"$work/err" || status=$?
    [ "$status" = 1 ] || fail "$option with standard output closed gave status $status"
    grep -q 'cannot write to standard output' "$work/err" || fail "$option with standard output closed said: $(cat "$work/err")"
done
for call in "" "to-lng" "--help extra" "to-text a b c" "--frobnicate"; do
    status=0
    # shellcheck disable=SC2086 # the words of the call are meant to split
    "$tool" $call >"$work/out" 2>"$work/err" || status=$?
    [ "$status" = 2 ] || fail "the call '$call' gave status $status"
    [ ! -s "$work/out" ] || fail "the call '$call' wrote to standard output"
    grep -q '^Usage: quorvelin5200-lng' "$work/err" || fail "the call '$call' printed no usage"
done
echo "language_tool_test: $count shipped languages, three records in one file and every high byte both ways; faults refused; help, version and wrong calls answered"
