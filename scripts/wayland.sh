#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Eulerkreis contributors
# Runs one command as a Wayland client of a headless Weston of its own, with a private
# runtime dir, then stops Weston. Qt programs started from it use the Wayland platform.
# Usage: scripts/wayland.sh <command> [arguments]. Exits 77 (skipped, to ctest) when
# Weston is missing (1 when CI is set) or does not come up.
set -euo pipefail

if ! command -v weston >/dev/null; then
    echo "weston is not installed: nothing runs under Wayland (scripts/deps.sh installs it)"
    [[ -n "${CI:-}" ]] && exit 1
    exit 77
fi

runtime=$(mktemp -d)
chmod 700 "$runtime"
socket=eulerkreis-test
weston_pid=
stop() {
    [[ -n "$weston_pid" ]] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    rm -rf "$runtime"
}
trap stop EXIT

# No input method: Weston then starts no on-screen keyboard client.
printf '[input-method]\npath=\n' >"$runtime/weston.ini"
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=$socket --idle-time=0 \
    --config="$runtime/weston.ini" --log="$runtime/weston.log" &
weston_pid=$!
for _ in $(seq 50); do
    [[ -S "$runtime/$socket" ]] && break
    sleep 0.1
done
if [[ ! -S "$runtime/$socket" ]]; then
    echo "Weston did not come up:"
    cat "$runtime/weston.log" 2>/dev/null || true
    exit 77
fi

# The headless compositor has no seat, and Qt 6.4's Wayland input context then crashes
# on a synthetic key event; with no input method the keys go straight to the widget.
set +e
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland QT_IM_MODULE=none "$@"
code=$?
set -e
exit $code
