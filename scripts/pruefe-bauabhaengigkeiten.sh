#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Eulerkreis contributors
# debian/control and scripts/deps.sh agree, both ways, and Build-Depends is enough:
#  1. deps.sh's group `bauen` is exactly Build-Depends (debhelper-compat is debhelper's),
#     and its group `laufen` exactly the package's Depends and Recommends;
#  2. with a built build dir as argument: every file the Debian build uses (what CMake
#     reads and runs when configured as debian/rules configures it, the libraries it links,
#     every header the program's objects include, as the compiler recorded it for ninja)
#     belongs to a package a build server has with Build-Depends alone: a named one, one
#     they depend on, build-essential's or an essential one. So a machine that happens to
#     have a package cannot hide that Build-Depends lacks it.
# Usage: scripts/pruefe-bauabhaengigkeiten.sh [built build dir]
# Exits 77 (skipped, to ctest) without dpkg, 1 then when CI is set.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
cd "$source_dir"

if ! command -v dpkg-query >/dev/null; then
    echo "dpkg-query is missing: no Debian system, the build dependencies are not checked"
    [[ -n "${CI:-}" ]] && exit 1
    exit 77
fi

# A field of debian/control's stanza $1 ("Source" or "Package") with its continuation
# lines, as names only: no versions, no architectures, no ${substitutions}.
field_names() {
    awk -v stanza="$1" -v field="$2" '
        /^$/ { in_stanza = 0 } $0 ~ "^" stanza ":" { in_stanza = 1 }
        in_stanza && $0 ~ "^" field ":" { on = 1; sub("^" field ":", ""); print; next }
        on && /^[ \t]/ { print; next } { on = 0 }' debian/control |
        tr ',|' '\n\n' | sed 's/[(\[].*//; s/[[:space:]]//g; /^\${/d; /^$/d' | sort -u
}

bad=0
compare() {
    local what=$1 group=$2 named=$3 listed
    listed=$(scripts/deps.sh --liste "$group" | sort -u)
    while read -r package; do
        [[ -n "$package" ]] || continue
        echo "debian/control's $what names $package, which deps.sh's group '$group' lacks"
        bad=1
    done < <(comm -23 <(echo "$named") <(echo "$listed"))
    while read -r package; do
        [[ -n "$package" ]] || continue
        echo "deps.sh's group '$group' has $package, which debian/control's $what does not name"
        bad=1
    done < <(comm -13 <(echo "$named") <(echo "$listed"))
}
build_depends=$(field_names Source Build-Depends | sed 's/^debhelper-compat$/debhelper/' | sort -u)
compare Build-Depends bauen "$build_depends"
compare "Depends and Recommends" laufen \
    "$( (field_names Package Depends; field_names Package Recommends) | sort -u)"
[[ $bad -eq 0 ]] && echo "deps.sh's groups bauen and laufen are debian/control's: $(echo $build_depends)"

[[ $# -ge 1 ]] || exit "$bad"
built=$(realpath "$1")
if [[ ! -f "$built/.ninja_deps" ]]; then
    echo "$built is not a built Ninja build dir"
    exit 1
fi

# The installed packages a build server with Build-Depends alone also has: the named ones,
# build-essential and the essential ones, with everything they depend on. Of alternatives
# every installed one counts; a virtual name stands for its installed providers.
allowed=$(
    dpkg-query -W -f='${db:Status-Abbrev}\t${Package}\t${Essential}\t${Provides}\t${Pre-Depends}, ${Depends}\n' |
        awk -F'\t' -v roots="$(echo $build_depends build-essential)" '
        function names(list, out,   parts, n, i, name) {
            n = split(list, parts, /[,|]/)
            for (i = 1; i <= n; i++) {
                name = parts[i]; sub(/\(.*/, "", name); gsub(/[ \t]/, "", name); sub(/:.*/, "", name)
                if (name != "") out[name] = 1
            }
        }
        $1 !~ /^ii/ { next }
        {
            installed[$2] = 1; needs[$2] = $5
            if ($3 == "yes") queue[++tail] = $2
            delete provided; names($4, provided)
            for (q in provided) providers[q] = providers[q] " " $2
        }
        END {
            n = split(roots, r, " "); for (i = 1; i <= n; i++) queue[++tail] = r[i]
            for (head = 1; head <= tail; head++) {
                name = queue[head]
                if (name in seen) continue
                seen[name] = 1
                if (name in installed) { print name; delete wanted; names(needs[name], wanted)
                    for (w in wanted) queue[++tail] = w }
                m = split(providers[name], p, " "); for (j = 1; j <= m; j++) queue[++tail] = p[j]
            }
        }' | sort -u)

# What the Debian build uses. CMake configured as debian/rules does (its build.ninja names
# every CMake file it read, every tool it runs and the libraries it links; not its cache,
# which also holds what CMake looked for and found but does not use), and the headers
# the program's objects include (the compiler's record in the built dir; tests left out).
configured="$built/bauabhaengigkeiten"
rm -rf "$configured"
cmake -S "$source_dir" -B "$configured" -G Ninja -DCMAKE_BUILD_TYPE=None -DEULERKREIS_TESTS=OFF \
    -DEULERKREIS_DEBIAN=ON -DEULERKREIS_WERROR=OFF >"$configured.log" 2>&1 || {
    cat "$configured.log"
    echo "CMake did not configure the Debian build"
    exit 1
}
used=$(
    {
        grep -ohE '/(usr|etc|opt|lib|lib64|bin|sbin)/[^ :;"$]+' "$configured"/*.ninja
        ninja -C "$built" -t deps | awk '
            /^[^ \t]/ { program = $1 ~ /^(graph|zeichnung|dokument|ui|app)\// && $0 !~ /STALE/ }
            /^[ \t]/ && program { print $1 }' | grep '^/'
    } | sort -u | while read -r path; do
        [[ -f "$path" ]] || continue
        case "$path" in "$source_dir"/* | "$built"/*) continue ;; esac
        echo "$path"
        real=$(realpath "$path")
        [[ "$real" == "$path" ]] || echo "$real"
    done | sort -u)
# dpkg keeps some files under their unmerged name (/lib/… for /usr/lib/…).
owners=$( (echo "$used"; echo "$used" | sed -nE 's#^/usr/(lib|lib64|bin|sbin)/#/\1/#p') |
    xargs -r dpkg-query -S 2>/dev/null | grep -v '^diversion by' || true)
verdict=$(awk -v allowed="$(echo $allowed)" '
    BEGIN { n = split(allowed, a, " "); for (i = 1; i <= n; i++) ok[a[i]] = 1 }
    FNR == NR { at = index($0, ": "); owner[substr($0, at + 2)] = substr($0, 1, at - 1); next }
    {
        path = $0; unmerged = path; sub(/^\/usr\//, "/", unmerged)
        held = (path in owner) ? owner[path] : ((unmerged in owner) ? owner[unmerged] : "")
        if (held == "") { print "unowned " path; next }
        m = split(held, p, /, /)
        for (j = 1; j <= m; j++) { name = p[j]; sub(/:.*/, "", name)
            if (!(name in ok)) print "missing " path " " name }
        print "ok " path
    }' <(echo "$owners") <(echo "$used"))
count=$(grep -c '^ok ' <<<"$verdict" || true)
declare -A lacking=()
while read -r kind path package; do
    case "$kind" in
        unowned)
            # A link (an alternative, a compat name) counts by its target, checked as well.
            [[ -L "$path" ]] && continue
            echo "the Debian build uses $path, which no Debian package holds (installed by hand?)"
            bad=1
            ;;
        missing) lacking[$package]+=" $path" ;;
    esac
done <<<"$verdict"
for package in "${!lacking[@]}"; do
    read -r -a paths <<<"${lacking[$package]}"
    echo "the Debian build uses ${#paths[@]} files of $package (${paths[0]} …), which Build-Depends does not bring in"
    bad=1
done
[[ $bad -eq 0 ]] && echo "Build-Depends brings in all $count files the Debian build uses"
exit "$bad"
