#!/usr/bin/env bash
# The Windows icon the icon drawer writes: a directory of the asked sizes, each entry pointing at
# a whole PNG of that size inside the file, nothing after the last; sizes an icon cannot hold and
# an unreadable picture are refused and write nothing.
# Usage: icon_maker_test.sh ICON_MAKER ICON.xpm
set -euo pipefail
maker="$1"
picture="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# Unsigned little-endian number of $3 bytes at offset $2 of file $1.
number() {
    local value=0 shift=0 byte
    for byte in $(od -An -tu1 -j "$2" -N "$3" "$1"); do
        value=$((value + (byte << shift)))
        shift=$((shift + 8))
    done
    echo "$value"
}
# The same, big-endian (PNG's order).
big_number() {
    local value=0 byte
    for byte in $(od -An -tu1 -j "$2" -N "$3" "$1"); do
        value=$(((value << 8) + byte))
    done
    echo "$value"
}

sizes=(16 24 32 48 64 256)
ico="$work/program.ico"
"$maker" --ico "$ico" "$picture" "${sizes[@]}"
[ "$(number "$ico" 0 2)" -eq 0 ] && [ "$(number "$ico" 2 2)" -eq 1 ] || fail "no icon header"
[ "$(number "$ico" 4 2)" -eq ${#sizes[@]} ] || fail "not ${#sizes[@]} images"
end=0
for i in "${!sizes[@]}"; do
    size="${sizes[$i]}"
    entry=$((6 + 16 * i))
    side=$((size == 256 ? 0 : size))
    [ "$(number "$ico" "$entry" 1)" -eq "$side" ] && [ "$(number "$ico" $((entry + 1)) 1)" -eq "$side" ] ||
        fail "entry $i is not ${size}x$size"
    length="$(number "$ico" $((entry + 8)) 4)"
    offset="$(number "$ico" $((entry + 12)) 4)"
    [ "$(od -An -tx1 -j "$offset" -N 8 "$ico" | tr -d ' \n')" = 89504e470d0a1a0a ] ||
        fail "entry $i points at no PNG"
    # The PNG's own header: width and height at 16 and 20.
    [ "$(big_number "$ico" $((offset + 16)) 4)" -eq "$size" ] &&
        [ "$(big_number "$ico" $((offset + 20)) 4)" -eq "$size" ] || fail "image $i is not ${size}x$size"
    # Each PNG whole: it ends with its IEND chunk where the entry says it ends.
    [ "$(od -An -c -j $((offset + length - 8)) -N 4 "$ico" | tr -d ' \n')" = IEND ] ||
        fail "image $i does not end where its entry says"
    [ $((offset + length)) -gt "$end" ] && end=$((offset + length))
done
[ "$(stat -c %s "$ico")" -eq "$end" ] || fail "bytes after the last image"

# Refusals write nothing.
if "$maker" --ico "$work/big.ico" "$picture" 16 300 2>/dev/null; then fail "300 pixels accepted"; fi
if "$maker" --ico "$work/none.ico" "$work/missing.xpm" 16 2>/dev/null; then fail "no picture accepted"; fi
[ ! -e "$work/big.ico" ] && [ ! -e "$work/none.ico" ] || fail "a refused icon was written"
echo "icon: ${#sizes[@]} PNG images, $end bytes"
