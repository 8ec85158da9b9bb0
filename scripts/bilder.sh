#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Eulerkreis contributors
# Takes the README's pictures of the widened window under Xvfb, into docs/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build --preset default --target bildschirmfotos
xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" build/default/tests/ui/bildschirmfotos docs
