#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need: the one list.
# Quick when everything is there already; uses sudo only when not root.
set -euo pipefail

PACKAGES=(
    # build
    cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
    # the window
    qt6-base-dev qt6-base-dev-tools libgl-dev fonts-liberation fonts-dejavu-core
    # tests and benchmarks
    libgtest-dev libbenchmark-dev liblemon-dev xvfb xauth time
)

missing=()
for package in "${PACKAGES[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
