#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Eulerkreis contributors
# Runs a test as a user whom file permissions bind: as root (CI runs as root) as nobody,
# through setpriv, else as the user it is. Without setpriv as root it is skipped (77) with a
# message, and under CI=true a failure, since a skipped test there would hide a fault.
set -euo pipefail
if [[ $(id -u) -ne 0 ]]; then
    exec "$@"
fi
if ! command -v setpriv >/dev/null; then
    echo "SKIP: running a test as nobody needs setpriv (util-linux)" >&2
    [[ "${CI:-}" == "true" ]] && exit 1
    exit 77
fi
export TMPDIR=$(mktemp -d)
chmod 0777 "$TMPDIR"
trap 'rm -rf "$TMPDIR"' EXIT
HOME=$TMPDIR setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
