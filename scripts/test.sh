#!/usr/bin/env bash
# Sets everything up and runs every test: the optimised build (core, window offscreen and
# under Xvfb), the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
# and a short libFuzzer run over the core.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

jobs=$(nproc)
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

run_preset() {
    local preset=$1
    echo "== $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs" 2>&1 | tee "$logs/$preset.log"
}

run_preset default
run_preset sanitize
run_preset fuzz

# One closing line for the three runs together.
passed=0
failed=0
for log in "$logs"/*.log; do
    read -r failed_here total_here < <(sed -n 's/.*tests passed, \([0-9]*\) tests failed out of \([0-9]*\).*/\1 \2/p' "$log")
    failed=$((failed + failed_here))
    passed=$((passed + total_here - failed_here))
done
echo "Summe: $passed passed, $failed failed"
