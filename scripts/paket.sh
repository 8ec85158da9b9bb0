#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Eulerkreis contributors
# Builds the source package and the Debian packages the Debian way, `dpkg-buildpackage
# -us -uc` on a copy of the tracked source tree (debian/ holds the packaging), then checks
# them with lintian --pedantic: any error, warning, info or pedantic note fails. Lintian
# itself applies the overrides the package ships (debian/eulerkreis.lintian-overrides, each
# with its reason) and reports an override that no longer matches. With
# --zweimal it builds a second copy in another folder and fails unless both give the same
# bytes. Usage: scripts/paket.sh [--zweimal] [build dir], default build/paket.
# Exits 77 (skipped, to ctest) when the Debian tools are not installed, 1 when CI is set.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
zweimal=false
if [[ "${1:-}" == --zweimal ]]; then
    zweimal=true
    shift
fi
build_dir=$(realpath -m "${1:-$source_dir/build/paket}")

for tool in dpkg-buildpackage dh lintian; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed: the package is not built (scripts/deps.sh installs it)"
        [[ -n "${CI:-}" ]] && exit 1
        exit 77
    fi
done

version=$(cd "$source_dir" && dpkg-parsechangelog -S Version)
# The changelog is the one place of the version and the release day; CMake must agree.
cmake_version=$(sed -n 's/^project(Eulerkreis VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
cmake_day=$(sed -n 's/^set(EULERKREIS_RELEASE_DATE \([0-9-]*\))/\1/p' "$source_dir/CMakeLists.txt")
changelog_day=$(date -u -d "$(cd "$source_dir" && dpkg-parsechangelog -S Date)" +%F)
if [[ "$version" != "$cmake_version" || "$changelog_day" != "$cmake_day" ]]; then
    echo "debian/changelog ($version, $changelog_day) and CMakeLists.txt ($cmake_version, $cmake_day) disagree"
    exit 1
fi

# The tracked files only: what a source package of this tree would hold.
copy_tree() {
    local into=$1
    rm -rf "$into"
    mkdir -p "$into"
    if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git -C "$source_dir" ls-files -z | (cd "$source_dir" && xargs -0 tar cf - --) | tar xf - -C "$into"
    else
        tar cf - -C "$source_dir" --exclude=./build --exclude=./.git . | tar xf - -C "$into"
    fi
}

build_once() {
    local where=$1
    copy_tree "$where/eulerkreis-$version"
    (cd "$where/eulerkreis-$version" &&
        DEB_BUILD_OPTIONS="parallel=${JOBS:-8}" dpkg-buildpackage -us -uc >"$where/bau.log" 2>&1) || {
        tail -n 40 "$where/bau.log"
        echo "dpkg-buildpackage failed; the whole log: $where/bau.log"
        exit 1
    }
}

rm -rf "$build_dir"
mkdir -p "$build_dir/eins"
build_once "$build_dir/eins"
changes=$(ls "$build_dir"/eins/eulerkreis_"$version"_*.changes)
echo "Packages:"
ls "$build_dir"/eins/*.deb "$build_dir"/eins/*.dsc
deb=$(ls "$build_dir"/eins/eulerkreis_"$version"_*.deb)
dpkg-deb --field "$deb" Package Version Section Priority Depends Recommends

if $zweimal; then
    # Another folder and another time: neither may show in the packages.
    mkdir -p "$build_dir/zwei"
    build_once "$build_dir/zwei"
    bad=0
    for first in "$build_dir"/eins/*.deb; do
        second="$build_dir/zwei/$(basename "$first")"
        if ! cmp -s "$first" "$second"; then
            echo "not reproducible: $(basename "$first") differs between two builds"
            bad=1
        fi
    done
    [[ $bad -eq 0 ]] || exit 1
    echo "reproducible: two builds gave the same bytes"
fi

# The .changes names the .dsc, the two packages and the .buildinfo: all are linted.
# lintian exits 1 when it found errors (judged below with the rest), 2 when it broke.
status=0
report=$(lintian --no-cfg --pedantic --display-info --show-overrides --tag-display-limit 0 "$changes" \
    2>"$build_dir/lintian.err") || status=$?
if [[ $status -gt 1 ]]; then
    echo "lintian did not run through (exit $status):"
    cat "$build_dir/lintian.err"
    exit 1
fi
echo "lintian --pedantic:"
echo "${report:-  (nothing)}"
bad=0
while read -r level _ tag _; do
    case "$level" in
        O:) echo "overridden by the package's lintian overrides: $tag" ;;
        [EWIPX]:)
            echo "not accepted: $level $tag"
            bad=1
            ;;
    esac
done <<<"$report"
exit "$bad"
