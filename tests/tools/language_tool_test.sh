#!/usr/bin/env bash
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

status=0
"$tool" to-lng 2>/dev/null || status=$?
[ "$status" = 2 ] || fail "a wrong command line gave status $status"
echo "language_tool_test: $count shipped languages and every high byte both ways; faults refused"
