#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, only when any is missing.
set -euo pipefail

packages=(
    build-essential cmake pkg-config ccache
    juce-modules-source
    libflac-dev libvorbis-dev libogg-dev
    libgtest-dev libbenchmark-dev libebur128-dev
    clang libclang-rt-14-dev
    xvfb xauth
    # JUCE finds fonts through the directories in fontconfig's fonts.conf and falls back to
    # DejaVu Sans where the window's own faces are missing: without them no text renders.
    fontconfig-config fonts-dejavu-core
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
