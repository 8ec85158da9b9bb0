#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Eulerkreis contributors
# Start-up of the program's window against a bare Qt window with the same seven controls:
# runs start_eulerkreis and start_nackt alternately, on the offscreen platform and on X11
# under one Xvfb server, and prints the medians and the ratios ours/bare of
#   - the time from launch to the first painted window (the programs print when that was),
#   - the wall time of the whole process (it quits right after the first paint),
#   - the peak memory (max RSS, from /usr/bin/time),
# and, where valgrind is installed, the instructions of one offscreen start of each, a
# ratio that does not depend on how busy the machine is.
# Usage: start_vergleich.sh BIN_DIR [RUNS]   (BIN_DIR holds the two programs; RUNS is 30)
# Both programs start in the desktop's language: LANG=de_DE.UTF-8 or LANG=en_US.UTF-8 (with
# LANGUAGE empty) measures the German or the English window against the bare one.
set -euo pipefail
export LC_NUMERIC=C  # the figures with a decimal point, whatever the language measured

bin_dir=${1:?usage: start_vergleich.sh BIN_DIR [RUNS]}
runs=${2:-30}
programs=(start_eulerkreis start_nackt)

# The decimal sign of $EPOCHREALTIME is the locale's: a point, or a comma under de_DE.
now_us() { echo "${EPOCHREALTIME/[.,]/}"; }

# One run of one program; appends "platform program paint_us wall_us rss_kib" to $3.
run_once() {
    local platform=$1 program=$2 results=$3 rss_file t0 line t1
    rss_file=$(mktemp)
    t0=$(now_us)
    line=$(QT_QPA_PLATFORM=$platform /usr/bin/time -f %M -o "$rss_file" \
        "$bin_dir/$program" 2>/dev/null)
    t1=$(now_us)
    local paint_us=$((${line#erstes_bild_ns } / 1000 - t0))
    echo "$platform $program $paint_us $((t1 - t0)) $(<"$rss_file")" >>"$results"
    rm -f "$rss_file"
}

# Both programs alternately on one platform, after one unmeasured warm-up run each.
measure_platform() {
    local platform=$1 results=$2 i program
    for program in "${programs[@]}"; do
        run_once "$platform" "$program" /dev/null
    done
    for ((i = 0; i < runs; i++)); do
        for program in "${programs[@]}"; do
            run_once "$platform" "$program" "$results"
        done
    done
}

# Inner call: already under xvfb-run, measure X11 only.
if [[ ${START_VERGLEICH_X11:-} == 1 ]]; then
    measure_platform xcb "$3"
    exit 0
fi

for program in "${programs[@]}"; do
    [[ -x $bin_dir/$program ]] || { echo "missing: $bin_dir/$program" >&2; exit 1; }
done
# Qt warns on every start without a runtime dir; the warning is noise, not a difference.
runtime_dir=$(mktemp -d)
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$runtime_dir}
results=$(mktemp)
trap 'rm -rf "$results" "$runtime_dir"' EXIT

measure_platform offscreen "$results"
START_VERGLEICH_X11=1 xvfb-run -a -s "-screen 0 1024x768x24" \
    bash "$0" "$bin_dir" "$runs" "$results"

echo "$runs runs each, medians; ours = start_eulerkreis, bare = start_nackt"
awk -v ours=start_eulerkreis -v bare=start_nackt '
    function median(key,    n, i, j, t, v) {
        n = split(samples[key], v, " ")
        for (i = 2; i <= n; i++)  # insertion sort, n is small
            for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
        return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    {
        for (f = 3; f <= 5; f++) samples[$1 SUBSEP $2 SUBSEP f] = samples[$1 SUBSEP $2 SUBSEP f] " " $f
    }
    END {
        printf "%-10s %-17s %14s %10s %13s\n", "platform", "program", "first paint ms", "wall ms", "max RSS KiB"
        split("offscreen xcb", order, " ")
        for (k = 1; k <= 2; k++) {
            p = order[k]
            for (f = 3; f <= 5; f++) {
                o[f] = median(p SUBSEP ours SUBSEP f); b[f] = median(p SUBSEP bare SUBSEP f)
            }
            printf "%-10s %-17s %14.1f %10.1f %13d\n", p, ours, o[3] / 1000, o[4] / 1000, o[5]
            printf "%-10s %-17s %14.1f %10.1f %13d\n", p, bare, b[3] / 1000, b[4] / 1000, b[5]
            printf "%-10s %-17s %13.3fx %9.3fx %12.3fx\n", p, "ratio ours/bare", o[3] / b[3], o[4] / b[4], o[5] / b[5]
        }
    }' "$results"

# Instructions executed in user space, whole process, one offscreen start.
instructions() {
    QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file=/dev/null \
        "$bin_dir/$1" 2>&1 >/dev/null | sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

if command -v valgrind >/dev/null; then
    ours=$(instructions start_eulerkreis)
    bare=$(instructions start_nackt)
    awk -v o="$ours" -v b="$bare" 'BEGIN {
        printf "offscreen  instructions      ours %.2fM  bare %.2fM  ratio %.3fx\n", o / 1e6, b / 1e6, o / b }'
fi
