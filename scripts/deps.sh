#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Eulerkreis contributors
# Installs the Debian packages that building, running and testing need: the one list.
# Quick when everything is there already; uses sudo only when not root.
set -euo pipefail

PACKAGES=(
    # build
    cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
    # the window
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev fonts-liberation fonts-dejavu-core
    # the core: letters read composed (NFC); counts of any size (GMP's C++ interface)
    libicu-dev libgmp-dev
    # Qt's own texts in German: context menus, file dialogs, key names
    qt6-translations-l10n
    # tests and benchmarks; the worksheet's text and the paper read from PDFs (pdftotext,
    # pdfinfo); the locale sources the paper test builds its locales from (localedef)
    libgtest-dev libbenchmark-dev liblemon-dev xvfb xauth time poppler-utils locales
    # the window tests' pastes from another program that owns the X clipboard
    xclip
    # the window on Wayland, and its tests on a headless Weston
    qt6-wayland weston
    # the desktop files, the Debian package (built by dpkg-buildpackage with debhelper; every
    # Build-Depends of debian/control is in this list) and their checks; rsvg-convert
    # renders the icons
    desktop-file-utils appstream appstream-compose shared-mime-info lintian dpkg-dev debhelper
    fakeroot file librsvg2-bin
)

missing=()
for package in "${PACKAGES[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
