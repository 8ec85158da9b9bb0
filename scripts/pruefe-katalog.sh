#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Eulerkreis contributors
# Installs a build into a fresh prefix and runs `appstreamcli compose` on it, as the
# software centres' builders do: it must take the metainfo, the desktop file and the
# icons without a single error or warning, and its catalogue must hold the program with
# its file type and icons. Usage: scripts/pruefe-katalog.sh <build dir> <application id>
# Exits 77 (skipped, to ctest) when the compose addon is missing, 1 when CI is set.
set -euo pipefail
build_dir=$1
id=$2

if [[ ! -x /usr/libexec/appstreamcli-compose ]]; then
    echo "appstreamcli compose is not installed (scripts/deps.sh installs appstream-compose)"
    [[ -n "${CI:-}" ]] && exit 1
    exit 77
fi

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$build_dir" --prefix "$root/usr" >/dev/null

status=0
appstreamcli compose --no-color --no-net --origin=eulerkreis --prefix=/usr \
    --result-root="$root/out" --hints-dir="$root/hints" "$root" || status=$?
bad=0
if [[ $status -ne 0 ]]; then
    echo "compose failed (exit $status)"
    bad=1
fi
# The issue report first defines every tag with its severity, then lists the hints given;
# a hint of an error or a warning fails.
hints=$root/hints/eulerkreis.hints.yaml
if [[ -f "$hints" ]]; then
    found=$(awk '
        /^- Tag: /      { tag = $3 }
        /^  Severity: / { severity[tag] = $2 }
        /^    - tag: /  { if (severity[$3] == "error" || severity[$3] == "warning") print severity[$3] ": " $3 }
    ' "$hints")
    if [[ -n "$found" ]]; then
        echo "compose reported:"
        echo "$found"
        bad=1
    fi
fi
catalog=$root/out/usr/share/swcatalog/xml/eulerkreis.xml.gz
if [[ ! -s "$catalog" ]]; then
    echo "compose wrote no catalogue"
    exit 1
fi
for expected in "<id>$id</id>" "<mediatype>application/x-eulerkreis</mediatype>" \
    'type="cached" width="128" height="128"'; do
    if ! zcat "$catalog" | grep -qF "$expected"; then
        echo "the catalogue lacks: $expected"
        bad=1
    fi
done
[[ $bad -eq 0 ]] && echo "compose took the program"
exit "$bad"
