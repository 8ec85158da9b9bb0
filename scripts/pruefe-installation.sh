#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Eulerkreis contributors
# Installs a build into a fresh prefix and checks that every file sits where the desktop
# looks for it, and that the installed program starts there on its own, without the
# build tree. Usage: scripts/pruefe-installation.sh <build dir> <application id>
set -euo pipefail
build_dir=$1
id=$2
# A root with /usr inside, as the desktop's tools expect to find it.
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix=$root/usr

cmake --install "$build_dir" --prefix "$prefix" >/dev/null

expected=(
    bin/eulerkreis
    "share/applications/$id.desktop"
    "share/mime/packages/$id.xml"
    "share/metainfo/$id.metainfo.xml"
    "share/icons/hicolor/32x32/apps/$id.png"
    "share/icons/hicolor/48x48/apps/$id.png"
    "share/icons/hicolor/64x64/apps/$id.png"
    "share/icons/hicolor/scalable/apps/$id.svg"
    share/man/man1/eulerkreis.1.gz
    share/man/de/man1/eulerkreis.1.gz
    share/doc/eulerkreis/README.md
    share/doc/eulerkreis/copyright
    share/doc/eulerkreis/changelog.gz
)
missing=0
for file in "${expected[@]}"; do
    if [[ ! -s "$prefix/$file" ]]; then
        echo "missing: $file"
        missing=1
    fi
done
[[ -x "$prefix/bin/eulerkreis" ]] || { echo "not executable: bin/eulerkreis"; missing=1; }
# The menu entry names the icon and the program that the install put in place.
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || { echo "desktop file names another icon"; missing=1; }
grep -qx "Exec=eulerkreis %f" "$prefix/share/applications/$id.desktop" || { echo "desktop file starts another program"; missing=1; }
# It opens the file type the install adds.
grep -qx "MimeType=application/x-eulerkreis;" "$prefix/share/applications/$id.desktop" || { echo "desktop file opens no .euler files"; missing=1; }
# The README beside the program links its pictures and pages in docs/: each is there too.
source_dir=$(cd "$(dirname "$0")/.." && pwd)
for link in $(grep -oE '\]\(docs/[^)]+\)' "$source_dir/README.md" | sed 's/^](//; s/)$//'); do
    [[ -s "$prefix/share/doc/eulerkreis/$link" ]] || { echo "README.md links $link, not installed"; missing=1; }
done
[[ $missing -eq 0 ]] || exit 1

# The metainfo together with what it points to: the desktop file it launches, its icon.
# It fails on errors and warnings.
if command -v appstreamcli >/dev/null && ! appstreamcli validate-tree --no-net --no-color "$root"; then
    echo "the installed tree fails AppStream's check"
    exit 1
fi

# The installed program must need nothing from the build tree: no search path into it,
# and a start with a bare environment from the prefix. It runs until the timeout ends it
# (124); any other code means it failed to start or quit at once.
if readelf -d "$prefix/bin/eulerkreis" | grep -E 'R(UN)?PATH' | grep -qF "$(realpath "$build_dir")"; then
    echo "the installed program still searches the build tree for libraries"
    exit 1
fi
set +e
(cd "$prefix" && env -i PATH=/usr/bin:/bin HOME="$prefix" QT_QPA_PLATFORM=offscreen \
    timeout 3 "$prefix/bin/eulerkreis")
code=$?
set -e
if [[ $code -ne 124 ]]; then
    echo "the installed program ended with code $code instead of running on"
    exit 1
fi
echo "installed and started from $prefix"
