#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Eulerkreis contributors
# Runs one command as a screen reader's desktop would: on an Xvfb of its own, in a private
# D-Bus session with its own accessibility bus (AT-SPI), with Qt's bridge to it switched
# on; then stops all of it. Usage: scripts/atspi.sh <command> [arguments]. Exits 77
# (skipped, to ctest) when a tool is missing (1 when CI is set; scripts/deps.sh installs
# them).
set -euo pipefail

launcher=/usr/libexec/at-spi-bus-launcher
if [[ "${1:-}" != --innen ]]; then
    for werkzeug in dbus-run-session dbus-send xvfb-run "$launcher"; do
        if ! command -v "$werkzeug" >/dev/null; then
            echo "$werkzeug is missing: no accessibility bus (scripts/deps.sh installs it)"
            [[ -n "${CI:-}" ]] && exit 1
            exit 77
        fi
    done
    runtime=$(mktemp -d)
    chmod 700 "$runtime"
    trap 'rm -rf "$runtime"' EXIT
    # A private session bus: nothing reaches or comes from the desktop this runs on.
    XDG_RUNTIME_DIR=$runtime dbus-run-session -- "$0" --innen "$@"
    exit
fi
shift

"$launcher" --launch-immediately >/dev/null 2>&1 &
launcher_pid=$!
stop() {
    kill "$launcher_pid" 2>/dev/null && wait "$launcher_pid" 2>/dev/null
    return 0
}
trap stop EXIT
for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null |
        grep -q 'boolean true' && break
    sleep 0.1
done
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" "$@"
