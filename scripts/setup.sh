#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building needs on Debian 12, skipping what is already there.
#
#   scripts/setup.sh program   what building and running the program needs
#   scripts/setup.sh package   that, and what making its .deb needs
#   scripts/setup.sh           that, and what the tests, benchmarks, fuzzing and packaging need
set -euo pipefail

program=(
    cmake make g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    qt6-l10n-tools qt6-translations-l10n libice-dev zlib1g-dev
    fonts-liberation2 librsvg2-bin
)
package=(dpkg-dev)
tests=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-format
    xvfb xdotool x11-utils openbox strace binutils libxcb1-dev libxcb-damage0-dev
    dbus-daemon dbus-x11 at-spi2-core libsm-dev python3-pyatspi
    desktop-file-utils appstream man-db lintian devscripts libxml2-utils
    imagemagick mame cc65
    g++-mingw-w64-x86-64-posix libz-mingw-w64-dev googletest wine wine64 ninja-build icoutils nsis
    locales libc-l10n
)

case "${1:-all}" in
program) packages=("${program[@]}") ;;
package) packages=("${program[@]}" "${package[@]}") ;;
all) packages=("${program[@]}" "${package[@]}" "${tests[@]}") ;;
*)
    echo "usage: $0 [program | package | all]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
else
    echo "Missing packages and no sudo. As root, run:" >&2
    echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
