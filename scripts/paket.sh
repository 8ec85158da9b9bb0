#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Eulerkreis contributors
# Builds the Debian package in a release build of the program alone (no tests) with
# Debian's own build flags, then checks it with lintian. Fails on any lintian error or
# warning, except the tags accepted in paket/lintian-akzeptiert (each with its reason;
# README.md lists them too). Usage: scripts/paket.sh [build dir], default build/paket.
# Exits 77 (skipped, to ctest) when lintian is not installed, 1 when CI is set.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$(realpath -m "${1:-$source_dir/build/paket}")

if ! command -v lintian >/dev/null; then
    echo "lintian is not installed: the package is not checked (scripts/deps.sh installs it)"
    [[ -n "${CI:-}" ]] && exit 1
    exit 77
fi

# Hardening and reproducibility flags as a Debian build would set them; CMake reads them
# on the first configure of the build dir.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
cmake -S "$source_dir" -B "$build_dir" --preset paket >/dev/null
cmake --build "$build_dir" -j "${JOBS:-8}"
rm -f "$build_dir"/eulerkreis_*.deb
(cd "$build_dir" && cpack -G DEB >/dev/null)
deb=$(ls "$build_dir"/eulerkreis_*.deb)
echo "Package: $deb"
dpkg-deb --field "$deb" Package Version Section Priority Depends Recommends

# Accepted tags: the first word of each line that is neither empty nor a comment.
accepted=$(sed -n 's/^\([a-z0-9][a-z0-9+.-]*\).*/\1/p' "$source_dir/paket/lintian-akzeptiert")
# lintian exits 1 when it found errors (judged below with the rest), 2 when it broke.
status=0
report=$(lintian --no-cfg --display-level '>=warning' --tag-display-limit 0 "$deb" \
    2>"$build_dir/lintian.err") || status=$?
if [[ $status -gt 1 ]]; then
    echo "lintian did not run through (exit $status):"
    cat "$build_dir/lintian.err"
    exit 1
fi
echo "lintian:"
echo "${report:-  (nothing)}"
bad=0
while read -r level _ tag _; do
    [[ -n "$level" ]] || continue
    if [[ "$level" == W: ]] && grep -qxF "$tag" <<<"$accepted"; then
        echo "accepted: $tag"
    else
        echo "not accepted: $level $tag"
        bad=1
    fi
done <<<"$report"
exit "$bad"
