#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Eulerkreis contributors
# Runs the full-disk tests on a tmpfs of 16 KiB of their own, in a private mount namespace,
# so nothing outside sees it: the test program and its arguments follow, and the tests find
# the file system in EULERKREIS_VOLLE_PLATTE. Needs root (CI runs as root): otherwise skipped (77) with a
# message, and under CI=true a failure, since a skipped test there would hide a fault.
set -euo pipefail
if [[ $(id -u) -ne 0 ]] || ! unshare -m true 2>/dev/null; then
    echo "SKIP: the full-disk tests need root and a mount namespace (unshare -m)" >&2
    [[ "${CI:-}" == "true" ]] && exit 1
    exit 77
fi
exec unshare -m --propagation private bash -c '
    set -euo pipefail
    ort=$(mktemp -d)
    mount -t tmpfs -o size=16k tmpfs "$ort"
    EULERKREIS_VOLLE_PLATTE="$ort" "$@"
' volle_platte "$@"
