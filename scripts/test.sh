#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Eulerkreis contributors
# Sets everything up and runs every test: the optimised build (core, window offscreen, on
# X11 and on Wayland, the desktop files and the Debian package), the whole suite again
# under AddressSanitizer and UndefinedBehaviorSanitizer, the benchmarks briefly, and a
# short libFuzzer run over the core. Every preset runs even when one fails; the closing
# line sums them all (a skipped test counts as skipped, and its reason is shown), and the
# exit code is non-zero when anything failed. A test that cannot run where it must (CI
# set) fails rather than skips.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh || exit 1

jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
broken=()

run_preset() {
    local preset=$1
    shift
    echo "== $preset"
    if ! cmake --preset "$preset" >/dev/null || ! cmake --build --preset "$preset" -j "$jobs"; then
        broken+=("$preset")
        return
    fi
    ctest --preset "$preset" -j "$jobs" "$@" 2>&1 | tee "$logs/$preset.log"
}

run_preset default
# The package is built and checked once, by the default run.
run_preset sanitize -E debian_paket_lintian
# The benchmarks once each, briefly: only that they build and agree (label bench).
run_preset bench -L bench
run_preset fuzz

# Why each skipped test of a preset skipped: the last lines of its output, which ctest
# keeps in its log but does not show for a skip.
skip_reasons() {
    local preset=$1 name
    sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Skipped)$/\1/p' "$logs/$preset.log" | while read -r name; do
        echo "Skipped ($preset): $name:"
        awk -v name="$name" '
            $0 ~ "^[0-9]+/[0-9]+ Test: " name "$" { on = 1; next }
            on && /^-+$/ && !body { body = 1; next }
            on && body && /^<end of output>$/ { exit }
            on && body && NF { lines[++n] = $0 }
            END { for (i = (n > 3 ? n - 2 : 1); i <= n; i++) print "    " lines[i] }' \
            "build/$preset/Testing/Temporary/LastTest.log"
    done
}

# One closing line for all runs together; a preset that did not build counts as failed.
passed=0
failed=0
skipped=0
for log in "$logs"/*.log; do
    [[ -e "$log" ]] || continue
    counts=$(sed -n 's/.*tests passed, \([0-9]*\) tests failed out of \([0-9]*\).*/\1 \2/p' "$log")
    if [[ -z "$counts" ]]; then
        failed=$((failed + 1))
        continue
    fi
    read -r failed_here total_here <<<"$counts"
    # ctest counts a skipped test among the passed ones and lists it as "(Skipped)".
    skipped_here=$(grep -c '^[[:space:]]*[0-9]* - .* (Skipped)$' "$log" || true)
    skip_reasons "$(basename "$log" .log)"
    failed=$((failed + failed_here))
    skipped=$((skipped + skipped_here))
    passed=$((passed + total_here - failed_here - skipped_here))
done
failed=$((failed + ${#broken[@]}))
[[ ${#broken[@]} -eq 0 ]] || echo "Did not build: ${broken[*]}"
echo "Summe: $passed passed, $failed failed, $skipped skipped"
[[ $failed -eq 0 ]]
