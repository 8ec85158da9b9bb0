#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Eulerkreis contributors
# Gives every tracked source, build and script file the two SPDX lines (licence and
# copyright) it lacks, in that file's comment syntax: after a #! line or an XML
# declaration, otherwise at the top. With --pruefen it changes nothing and lists the files
# that lack them, failing when there is one (the build's target spdx_pruefen runs that).
# Outside a git checkout it exits 77, or 1 when CI is set.
# Data, pictures, JSON, Markdown and the Debian copyright file itself are left alone.
set -euo pipefail
cd "$(dirname "$0")/.."

lizenz="SPDX-License-Identifier: GPL-3.0-or-later"
urheber="SPDX-FileCopyrightText: 2026 Eulerkreis contributors"
pruefen=false
[[ "${1:-}" == --pruefen ]] && pruefen=true

# The comment form for a file, as printf format around the text; empty: the file is skipped.
kommentar() {
    case "$1" in
        *.cpp | *.h | *.h.in) echo '// %s' ;;
        CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.py | *.supp | .ci/run | .gitignore | \
            .clang-format | *.desktop | *.desktop.in | debian/*.lintian-overrides | debian/rules | debian/tests/control) echo '# %s' ;;
        *.ui | *.svg | *.xml | *.xml.in | *.qrc | *.html) echo '<!-- %s -->' ;;
        *.1 | *.1.in) echo '.\\" %s' ;;
        *) echo '' ;;
    esac
}

# The tracked files are git's; without a checkout there is nothing to go by.
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "not a git checkout: the licence lines are not checked"
    [[ -n "${CI:-}" ]] && exit 1
    exit 77
fi

fehlt=0
while IFS= read -r datei; do
    form=$(kommentar "$datei")
    [[ -n "$form" && -f "$datei" ]] || continue
    head -n 12 "$datei" | grep -q 'SPDX-License-Identifier:' && continue
    if $pruefen; then
        echo "no SPDX lines: $datei"
        fehlt=1
        continue
    fi
    kopf=$(printf "$form\n$form" "$lizenz" "$urheber")
    erste=$(head -n 1 "$datei")
    neu=$(mktemp)
    if [[ "$erste" == '#!'* || "$erste" == '<?xml'* ]]; then
        { printf '%s\n%s\n' "$erste" "$kopf"; tail -n +2 "$datei"; } >"$neu"
    else
        { printf '%s\n' "$kopf"; cat "$datei"; } >"$neu"
    fi
    # Keeps the file's mode (scripts stay executable).
    cat "$neu" >"$datei"
    rm -f "$neu"
    echo "added: $datei"
done < <(git ls-files)
exit "$fehlt"
