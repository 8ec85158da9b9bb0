#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Eulerkreis contributors
# Runs the package's autopkgtest (debian/tests/programm) on a fresh install tree of a
# build dir, since a test run must not install the package into the machine; on the
# package itself it runs as root with `autopkgtest <the .deb> -- null` (README.md).
# Usage: scripts/pruefe-autopkgtest.sh <build dir>
# Exits 77 (skipped, to ctest) without Xvfb or xwininfo, 1 then when CI is set.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$1
for tool in xvfb-run xwininfo; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed: the autopkgtest does not run (scripts/deps.sh installs it)"
        [[ -n "${CI:-}" ]] && exit 1
        exit 77
    fi
done
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$build_dir" --prefix "$root/usr" >/dev/null
mkdir "$root/tmp"
AUTOPKGTEST_TMP="$root/tmp" PATH="$root/usr/bin:$PATH" sh "$source_dir/debian/tests/programm"
