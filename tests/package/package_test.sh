#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb and checks it as Debian would (lintian, hardening-check), then unpacks it into
# a scratch folder and checks from there: the programs start (--version) from /usr/games, the
# dependencies, the desktop entry (and that the running window answers to it), metainfo, icons,
# manual pages, documents and languages; then a person picks a shipped language from the
# unpacked program's Languages window. Last, cpack without dpkg-shlibdeps must refuse.
# Usage: package_test.sh BUILD_FOLDER FAKE_EMULATOR SOURCE_FOLDER
set -euo pipefail
build="$1"
fake="$2"
source_dir="$3"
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

# lintian, as strict as it goes: no error and no warning. Each info or pedantic tag it still
# gives must be one docs/building.md explains.
lintian -EvIL +pedantic --no-tag-display-limit "$deb" >"$scratch/lintian.log" 2>/dev/null || true
if grep -E '^[EW]: ' "$scratch/lintian.log" >&2; then
    fail "lintian reports the errors or warnings above"
fi
for tag in $(sed -nE 's/^[IP]: [^ ]+: ([a-z0-9-]+).*/\1/p' "$scratch/lintian.log" | sort -u); do
    grep -q -- "\`$tag\`" "$source_dir/docs/building.md" || fail "lintian's $tag is neither fixed nor explained in docs/building.md"
done

# hardening-check reads PIE, stack protector, RELRO and BIND_NOW from the programs. Two of its
# checks cannot pass on Debian 12 for any program: control-flow protection needs a property note
# that the system's own start files (crt1.o) lack, so it is seen here as the endbr64 marks the
# compiler puts in; and fortified calls only exist where the compiler knows a buffer's size,
# which no call here has (every read goes through a pointer and a length), so it is seen in the
# build's compile commands.
for program in Quorvelin5200 quorvelin5200-lng; do
    [ -x "$root/usr/games/$program" ] || fail "$program is not in /usr/games"
    hardening-check --nofortify --nocfprotection "$root/usr/games/$program" >"$scratch/hardening.log" 2>&1 ||
        fail "$program is not hardened: $(cat "$scratch/hardening.log")"
    objdump -d "$root/usr/games/$program" | grep endbr64 >/dev/null || fail "$program has no control-flow protection"
done
if grep -qE '^CMAKE_BUILD_TYPE:[A-Z]+=(Release|RelWithDebInfo|MinSizeRel)$' "$build/CMakeCache.txt"; then
    unfortified="$(grep -E '"command": ' "$build/compile_commands.json" | grep -F -- "-c $source_dir/src/" |
        grep -vF -- '-D_FORTIFY_SOURCE=2' || true)"
    [ -z "$unfortified" ] || fail "compiled without _FORTIFY_SOURCE: $unfortified"
fi
[ ! -e "$root/usr/bin" ] || fail "the package still has /usr/bin: $(ls "$root/usr/bin")"

version="$(env -u DISPLAY "$root/usr/games/Quorvelin5200" --version)"
[[ "$version" == "Quorvelin5200 "[0-9]* ]] || fail "--version said: $version"
# The package's number starts the version the program says ("0.1" of "0.1 beta", as the About
# box shows it).
version="${version#Quorvelin5200 }"
[ "$(dpkg-deb -f "$deb" Version)" = "${version%% *}" ] || fail "package and program versions differ"
depends="$(dpkg-deb -f "$deb" Depends)"
for package in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 qt6-qpa-plugins; do
    [[ "$depends" == *"$package"* ]] || fail "Depends lacks $package: $depends"
done
# The hand-over between two starts goes through the system's own local socket.
[[ "$depends" != *libqt6network6* ]] || fail "Depends has Qt Network: $depends"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the section is not games"

desktop="$root/usr/share/applications/$id.desktop"
desktop-file-validate "$desktop" || fail "the desktop entry is not valid"
grep -qx 'Exec=Quorvelin5200 %f' "$desktop" || fail "Exec does not take a folder"
# Claiming folders made the launcher every folder's default handler where xdg-utils is installed.
! grep -q 'inode/directory' "$desktop" || fail "the desktop entry claims inode/directory again"
# A type the shared MIME database does not define matches no file: it would only be a promise.
# Debian's defines none for 5200 images, so the entry takes ROMs through %f with none declared.
mime_database=/usr/share/mime/packages/freedesktop.org.xml
for type in $(sed -n 's/^MimeType=//p' "$desktop" | tr ';' ' '); do
    grep -q "<mime-type type=\"$type\"" "$mime_database" ||
        fail "the desktop entry declares $type, which the shared MIME database lacks"
done
grep -qx 'Categories=Game;Emulator;' "$desktop" || fail "wrong categories"
grep -qx "Icon=$id" "$desktop" || fail "the icon is not the program's"
wm_class="$(sed -n 's/^StartupWMClass=//p' "$desktop")"
[ -n "$wm_class" ] || fail "the desktop entry has no StartupWMClass"

metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "the metainfo is not valid"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "the metainfo's licence"
# No media type either: the same database knows none for these images.
! grep -q '<mediatype>' "$metainfo" || fail "the metainfo declares a media type"
for program in Quorvelin5200 quorvelin5200-lng; do
    grep -q "<binary>$program</binary>" "$metainfo" || fail "the metainfo does not provide $program"
done
screenshot="$(sed -n 's|.*<image[^>]*>\(.*\)</image>.*|\1|p' "$metainfo")"
[ -f "$source_dir/docs/images/$(basename "$screenshot")" ] ||
    fail "the screenshot $screenshot is not docs/images/ of the repository"

# The icon: a valid SVG that renders, and each PNG of its size (the width and height in its
# header).
svg="$root/usr/share/icons/hicolor/scalable/apps/$id.svg"
xmllint --noout "$svg" || fail "the scalable icon is not well-formed XML"
rsvg-convert --width 64 --height 64 --output "$scratch/render.png" "$svg" || fail "the scalable icon does not render"
for size in 16 22 24 32 48 64 128 256; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$icon" ] || fail "no $size-pixel icon"
    [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$icon is no PNG"
    dims="$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4, $7*256+$8}')"
    [ "$dims" = "$size $size" ] || fail "the $size-pixel icon is $dims"
done

for page in Quorvelin5200 quorvelin5200-lng; do
    file="$root/usr/share/man/man6/$page.6.gz"
    [ -f "$file" ] || fail "no manual page $page(6)"
    gzip -t "$file" || fail "$page's manual page is not a good gzip file"
    warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$file" 2>&1 >/dev/null)"
    [ -z "$warnings" ] || fail "$page's manual page: $warnings"
done

doc="$root/usr/share/doc/quorvelin5200"
head -n1 "$doc/copyright" | grep -q '^Format: ' || fail "the copyright file is not machine-readable"
grep -qx 'License: GPL-3.0-or-later' "$doc/copyright" || fail "the copyright file names no GPL-3.0-or-later"
top="$(zcat "$doc/changelog.gz" | sed -n 1p)"
[[ "$top" == "quorvelin5200 ($(dpkg-deb -f "$deb" Version)) "* ]] ||
    fail "the changelog's latest entry is not this version: $top"
zcat "$doc/README.md.gz" | grep "^# Quorvelin5200" >/dev/null || fail "no README in $doc"
for page in guide languages file-formats; do
    zcat "$doc/$page.md.gz" | cmp -s - "$source_dir/docs/$page.md" || fail "docs/$page.md is not in $doc"
done

languages="$root/usr/share/quorvelin5200/languages"
for language in English Portuguese; do
    [ -f "$languages/$language.lng" ] || fail "$language is not shipped"
done
for lng in "$languages"/*.lng; do
    cmp "$lng" "$build/languages/$(basename "$lng")" || fail "$lng differs from the build's"
    "$root/usr/games/quorvelin5200-lng" to-text "$lng" >/dev/null || fail "the tool cannot read $lng"
done

bash "$here/window_class_test.sh" "$root/usr/games/Quorvelin5200" "$wm_class"
# Found from /usr/games as ../share/quorvelin5200/languages.
bash "$here/../e2e/shipped_language_test.sh" "$root/usr/games/Quorvelin5200" "$fake" "$languages"

# Without dpkg-shlibdeps on the PATH, cpack stops before building anything, and says why.
mkdir "$scratch/bin"
for tool in cmake cpack; do
    ln -s "$(command -v "$tool")" "$scratch/bin/$tool"
done
if PATH="$scratch/bin" cpack --config "$build/CPackConfig.cmake" -B "$scratch/bare" >"$scratch/bare.log" 2>&1; then
    fail "cpack made a package without dpkg-shlibdeps"
fi
grep -q 'dpkg-shlibdeps is missing' "$scratch/bare.log" || fail "cpack failed without saying why: $(cat "$scratch/bare.log")"
[ -z "$(find "$scratch/bare" -name '*.deb' 2>/dev/null)" ] || fail "a package was left behind"

echo "package_test: $(basename "$deb") lintian-clean and hardened; programs, entry, metainfo, icons, manual pages, documents and languages in place and valid"
