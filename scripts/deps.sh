#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Eulerkreis contributors
# Installs the Debian packages that building, running and testing need, in named groups.
# Quick when everything is there already; uses sudo only when not root.
# Usage: scripts/deps.sh                 installs every group
#        scripts/deps.sh --liste GRUPPE  prints one group's packages, one a line
set -euo pipefail

# Building the program: exactly the Build-Depends of debian/control (debhelper-compat is
# debhelper's), nothing more. scripts/pruefe-bauabhaengigkeiten.sh checks both ways.
BAUEN=(
    debhelper cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
    # the translation catalogues: Qt Linguist's CMake package, lupdate and lrelease
    qt6-tools-dev qt6-l10n-tools
    # the core: letters read composed (NFC); counts of any size (GMP's C++ interface)
    libicu-dev libgmp-dev
)
# What every Debian build has without naming it: compiler, make, dpkg-dev.
GRUNDLAGE=(build-essential)
# The program at run time: debian/control's Depends and Recommends. Qt's own texts in the
# language the window speaks, German on a German desktop (context menus, file dialogs, key
# names); the window on Wayland.
LAUFEN=(fonts-liberation qt6-translations-l10n qt6-wayland)
# Tests, benchmarks, fuzzing and the checks of the desktop files and the package only.
PRUEFEN=(
    # the fuzz preset, and the sanitizers' runtime for clang
    clang libclang-rt-14-dev
    libgtest-dev libbenchmark-dev liblemon-dev
    # the window tests: a second font, X11 under Xvfb, pastes from another program that
    # owns the X clipboard, and a headless Weston for Wayland
    fonts-dejavu-core xvfb xauth time xclip weston
    # the worksheet's text and the paper read from PDFs (pdftotext, pdfinfo); the locale
    # sources the paper test builds its locales from (localedef)
    poppler-utils locales
    # the desktop files and their checks; gdk-pixbuf's SVG loader lets `appstreamcli
    # compose` read the scalable icon, rsvg-convert renders the icons
    desktop-file-utils appstream appstream-compose shared-mime-info librsvg2-common
    librsvg2-bin file
    # the Debian package's lint; its autopkgtest, run on an install tree, reads the
    # window's title with xwininfo
    lintian x11-utils
    # the translation catalogues' checks and the pseudo-translation of the window tests,
    # and Orca's check below
    python3
    # what screen readers hear: a private accessibility bus (at-spi2-core, dbus), the screen
    # reader Orca in German (locales, above) through speech-dispatcher and espeak-ng, driven
    # by keyboard (xdotool)
    at-spi2-core dbus orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng xdotool
)

if [[ "${1:-}" == --liste ]]; then
    case "${2:-}" in
        bauen) printf '%s\n' "${BAUEN[@]}" ;;
        grundlage) printf '%s\n' "${GRUNDLAGE[@]}" ;;
        laufen) printf '%s\n' "${LAUFEN[@]}" ;;
        pruefen) printf '%s\n' "${PRUEFEN[@]}" ;;
        *)
            echo "unknown group '${2:-}': bauen, grundlage, laufen or pruefen" >&2
            exit 2
            ;;
    esac
    exit 0
fi

missing=()
for package in "${GRUNDLAGE[@]}" "${BAUEN[@]}" "${LAUFEN[@]}" "${PRUEFEN[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
