#!/usr/bin/env bash
# Builds the .deb, unpacks it into a scratch folder and checks from there: the program starts
# (--version), its dependencies, and that the desktop entry, metainfo, icons, manual pages and
# languages are where they belong and valid; then a person picks a shipped language from the
# unpacked program's Languages window.
# Usage: package_test.sh BUILD_FOLDER FAKE_EMULATOR
set -euo pipefail
build="$1"
fake="$2"
here="$(cd "$(dirname "$0")" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$scratch/cpack.log")"
deb="$(ls "$scratch"/package/*.deb)"
dpkg-deb -x "$deb" "$scratch/root"
root="$scratch/root"
id=org.quorvelin.Quorvelin5200

version="$(env -u DISPLAY "$root/usr/bin/Quorvelin5200" --version)"
[[ "$version" == "Quorvelin5200 "[0-9]* ]] || fail "--version said: $version"
[ "$(dpkg-deb -f "$deb" Version)" = "${version#Quorvelin5200 }" ] || fail "package and program versions differ"
depends="$(dpkg-deb -f "$deb" Depends)"
for package in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 qt6-qpa-plugins; do
    [[ "$depends" == *"$package"* ]] || fail "Depends lacks $package: $depends"
done

desktop="$root/usr/share/applications/$id.desktop"
desktop-file-validate "$desktop" || fail "the desktop entry is not valid"
grep -qx 'Exec=Quorvelin5200 %f' "$desktop" || fail "Exec does not take a folder"
grep -qx 'MimeType=inode/directory;' "$desktop" || fail "no folder MIME type"
grep -qx 'Categories=Game;Emulator;' "$desktop" || fail "wrong categories"
grep -qx "Icon=$id" "$desktop" || fail "the icon is not the program's"

appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo is not valid"

# Each icon a PNG of its size: the width and height in its header.
for size in 16 22 24 32 48 64 128 256; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$icon" ] || fail "no $size-pixel icon"
    [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$icon is no PNG"
    dims="$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4, $7*256+$8}')"
    [ "$dims" = "$size $size" ] || fail "the $size-pixel icon is $dims"
done

for page in Quorvelin5200 quorvelin5200-lng; do
    file="$root/usr/share/man/man1/$page.1"
    [ -f "$file" ] || fail "no manual page $page"
    warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$file" 2>&1 >/dev/null)"
    [ -z "$warnings" ] || fail "$page's manual page: $warnings"
done

languages="$root/usr/share/quorvelin5200/languages"
for language in English Portuguese; do
    [ -f "$languages/$language.lng" ] || fail "$language is not shipped"
done
for lng in "$languages"/*.lng; do
    cmp "$lng" "$build/languages/$(basename "$lng")" || fail "$lng differs from the build's"
    "$root/usr/bin/quorvelin5200-lng" to-text "$lng" >/dev/null || fail "the tool cannot read $lng"
done

bash "$here/../e2e/shipped_language_test.sh" "$root/usr/bin/Quorvelin5200" "$fake" "$languages"
echo "package_test: $(basename "$deb") unpacked; program, entry, metainfo, icons, manual pages and languages in place and valid"
