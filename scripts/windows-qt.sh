#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for Windows (static, mingw-w64 POSIX threads) from Debian's own qt6-base source
# package, once, into a cache outside the clone; every later run reuses it. Prints the
# installed prefix on its last line of output.
#
#   scripts/windows-qt.sh            build (or reuse) the cache
#   scripts/windows-qt.sh --prefix   print where the cache is (built or not) and exit
#   scripts/windows-qt.sh --built    succeed when the cache is built, fail when not
#   scripts/windows-qt.sh --source   fetch Qt's source only
#
# QUORVELIN_CACHE chooses the cache folder (default ~/.cache/quorvelin5200). The build takes
# 36 CPU minutes, about half an hour on two cores beside other work; ninja's [n/N] lines show
# how far it is.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

qt_version=6.4.2
compiler=x86_64-w64-mingw32-g++-posix
compiler_version="$("$compiler" -dumpfullversion)"
compiler_version="${compiler_version%-posix}"
# What Qt is built with: only what the program and its tests use. The cache is keyed by Qt's
# version, the compiler's and a digest of these options, so that a new toolchain or a changed
# configuration builds anew and an old cache is never taken for it.
configuration=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF
    -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF -DFEATURE_freetype=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_jpeg=OFF
    -DFEATURE_imageformat_ppm=OFF -DFEATURE_imageformat_xbm=OFF
    -DFEATURE_pdf=OFF -DFEATURE_movie=OFF -DFEATURE_textodfwriter=OFF
    -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
    -DFEATURE_systemtrayicon=OFF -DFEATURE_undocommand=OFF -DFEATURE_undostack=OFF
    -DFEATURE_undogroup=OFF -DFEATURE_undoview=OFF
    -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_dial=OFF
    -DFEATURE_lcdnumber=OFF -DFEATURE_mdiarea=OFF -DFEATURE_colordialog=OFF
    -DFEATURE_fontdialog=OFF -DFEATURE_fontcombobox=OFF -DFEATURE_wizard=OFF
    -DFEATURE_graphicsview=OFF -DFEATURE_columnview=OFF -DFEATURE_tablewidget=OFF
    -DFEATURE_datawidgetmapper=OFF -DFEATURE_keysequenceedit=OFF
    -DFEATURE_splashscreen=OFF -DFEATURE_progressdialog=OFF
    -DFEATURE_errormessage=OFF -DFEATURE_toolbox=OFF -DFEATURE_dockwidget=OFF
    -DFEATURE_syntaxhighlighter=OFF
    -DFEATURE_http=OFF -DFEATURE_udpsocket=OFF -DFEATURE_networkproxy=OFF
    -DFEATURE_socks5=OFF -DFEATURE_networkdiskcache=OFF -DFEATURE_dnslookup=OFF
    -DFEATURE_topleveldomain=OFF -DFEATURE_publicsuffix_qt=OFF -DFEATURE_ssl=OFF
    -DFEATURE_dtls=OFF -DFEATURE_ocsp=OFF -DFEATURE_schannel=OFF -DFEATURE_sspi=OFF
    -DFEATURE_gssapi=OFF -DFEATURE_networklistmanager=OFF -DFEATURE_system_proxies=OFF
    -DFEATURE_brotli=OFF -DFEATURE_libproxy=OFF
)
# Debian's source has no third-party tablet header (tabletevent off); with OpenGL off the Windows
# platform plugin of this version compiles only without dynamicgl; and it links only with
# DirectWrite 3's font database off where the Direct2D plugin is (that database is built with
# Direct2D alone). The Windows Vista style needs the input dialog.
digest="$(printf '%s\n' "${configuration[@]}" | sha256sum | cut -c 1-8)"
cache_root="${QUORVELIN_CACHE:-$HOME/.cache/quorvelin5200}"
cache="$cache_root/qt-$qt_version-mingw-w64-posix-$compiler_version-$digest"
prefix="$cache/install"
stamp="$cache/built"

case "${1:-}" in
--prefix)
    echo "$prefix"
    exit 0
    ;;
--built)
    [ -f "$stamp" ]
    exit
    ;;
esac
if [ -f "$stamp" ]; then
    echo "$prefix"
    exit 0
fi

jobs="${QUORVELIN_JOBS:-$(nproc)}"
echo "== Qt $qt_version for Windows: building into $cache (ninja -j$jobs)"
mkdir -p "$cache"

if [ "$(id -u)" -eq 0 ]; then
    sudo=()
else
    sudo=(sudo)
fi

# Debian's source packages come from the same archive as its binary ones: the deb lines of this
# machine's apt configuration, mirrored as deb-src, in a file of our own.
source_list=/etc/apt/sources.list.d/quorvelin-deb-src.sources
if ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
    entries=""
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] && [ "$file" != "$source_list" ] || continue
        # deb822 stanzas: those of Types: deb, as deb-src.
        entries+="$(awk 'BEGIN { RS = ""; ORS = "\n\n" }
            /(^|\n)Types:[ \t]*deb([ \t]|\n|$)/ && /(^|\n)URIs:[^\n]*debian/ {
                sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$file")"$'\n\n'
    done
    if [ -f /etc/apt/sources.list ]; then
        # One-line entries, in deb822 form.
        entries+="$(awk '$1 == "deb" {
                i = 2; signed = "";
                if ($2 ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
                printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents:", $i, $(i + 1);
                for (j = i + 2; j <= NF; j++) printf " %s", $j;
                printf "\n\n" }' /etc/apt/sources.list)"$'\n\n'
    fi
    if [ -z "${entries//[[:space:]]/}" ]; then
        echo "FAIL: no Debian archive in this machine's apt configuration" >&2
        exit 1
    fi
    printf '%s\n' "$entries" | "${sudo[@]}" tee "$source_list" >/dev/null
    "${sudo[@]}" apt-get update -q
fi

# The source is the same whatever the configuration: one copy beside the caches.
source_root="$cache_root/qt-$qt_version-source"
qt_source="$source_root/qt6-base-$qt_version+dfsg"
if [ ! -f "$qt_source/CMakeLists.txt" ]; then
    rm -rf "$source_root"
    mkdir -p "$source_root"
    (cd "$source_root" && apt-get source -q qt6-base)
fi
qt_source="$(find "$source_root" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)"
case "$qt_source" in
*/qt6-base-"$qt_version"*) ;;
*)
    echo "FAIL: the archive's qt6-base source is not Qt $qt_version: $qt_source" >&2
    exit 1
    ;;
esac
[ "${1:-}" = --source ] && exit 0

build="$cache/build"
# Qt finds the Windows libraries and, later, the program finds Qt through the same toolchain
# file; its find root holds both the compiler's folder and this prefix. The build folder keeps
# the toolchain file's path, so it uses a copy in the cache: a build left half done resumes from
# any clone.
toolchain="$cache/mingw-w64-x86_64.cmake"
cmp -s "$here/cmake/mingw-w64-x86_64.cmake" "$toolchain" ||
    cp "$here/cmake/mingw-w64-x86_64.cmake" "$toolchain"
cmake -S "$qt_source" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQUORVELIN_QT_PREFIX="$prefix" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${configuration[@]}"
cmake --build "$build" --parallel "$jobs"
cmake --install "$build" >"$cache/install.log"
touch "$stamp"
echo "$prefix"
