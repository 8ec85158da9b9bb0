#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Eulerkreis contributors
# Counts the instructions of one click on each graph, for the core and for LEMON, under
# callgrind: a ratio that does not depend on how busy the machine is. Needs valgrind.
#   bench/befehle_zaehlen.sh build/bench/bench/klick_bench
#   bench/befehle_zaehlen.sh build/bench/bench/pfeile_bench     # the click along arrows
set -euo pipefail
bench=${1:?usage: $0 path/to/klick_bench}
ablage=$(mktemp -d)
trap 'rm -rf "$ablage"' EXIT

# Callgrind collects only inside the two click functions. In its caller tree each
# function's line (marked *) holds its inclusive count, the lines above it (marked <)
# its callers with the number of calls. Code inlined from headers shows up as further
# entries of the same name without callers; they are already in the inclusive count.
je_klick() {
    awk '
        /^$/ { aufrufe = 0 }
        / < / { n = $0; sub(/.*\(/, "", n); sub(/x\).*/, "", n); gsub(/,/, "", n); aufrufe += n }
        / \* / && /UnserKlick|LemonKlick|UnserPfeilklick|LemonPfeilklick/ && aufrufe > 0 {
            ir = $1; gsub(/,/, "", ir)
            seite = /Unser/ ? "eulerkreis" : "lemon"
            wert[seite] = ir / aufrufe
        }
        END { printf "%10.0f %10.0f %8.2f\n", wert["eulerkreis"], wert["lemon"],
              wert["eulerkreis"] / wert["lemon"] }'
}

printf "%-26s %10s %10s %8s\n" "case" "ours Ir" "LEMON Ir" "ratio"
faelle="Beispiel ZehnmalZehn DoppelterPfad DoppelterPfadMitSchlaufen"
if [[ $(basename "$bench") == pfeile_bench ]]; then
    faelle="Rundkurs ZehnmalZehn Zahlenschloss DoppelterPfad"
fi
for fall in $faelle; do
    valgrind --tool=callgrind --callgrind-out-file="$ablage/$fall" \
        --toggle-collect='*UnserKlick*' --toggle-collect='*LemonKlick*' \
        --toggle-collect='*UnserPfeilklick*' --toggle-collect='*LemonPfeilklick*' \
        "$bench" --benchmark_filter="/$fall\$" --benchmark_min_time=0.01 >/dev/null 2>&1
    printf "%-26s " "$fall"
    callgrind_annotate --inclusive=yes --tree=caller "$ablage/$fall" | je_klick
done
