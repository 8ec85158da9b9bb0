#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Eulerkreis contributors
# debian/control's Build-Depends and scripts/deps.sh must agree: every package the Debian
# build needs is one that scripts/deps.sh installs (debhelper-compat comes with debhelper),
# so that a machine set up by deps.sh builds the package.
set -euo pipefail
cd "$(dirname "$0")/.."

# The Build-Depends field with its continuation lines, names only (no versions, no arch).
needed=$(awk '/^Build-Depends:/ { on = 1; sub(/^Build-Depends:/, ""); print; next }
              on && /^[ \t]/ { print; next } { on = 0 }' debian/control |
    tr ',' '\n' | sed 's/[(\[].*//; s/[[:space:]]//g' | grep -v '^$' |
    sed 's/^debhelper-compat$/debhelper/')
# The words of the PACKAGES=( … ) list in scripts/deps.sh, comments left out.
installed=$(sed -n '/^PACKAGES=(/,/^)/p' scripts/deps.sh | sed 's/#.*//; s/PACKAGES=(//; s/)//' |
    tr -s ' \t' '\n' | grep -v '^$')
bad=0
for package in $needed; do
    if ! grep -qxF "$package" <<<"$installed"; then
        echo "debian/control needs $package, which scripts/deps.sh does not install"
        bad=1
    fi
done
[[ $bad -eq 0 ]] && echo "scripts/deps.sh installs all of: $(echo $needed)"
exit "$bad"
