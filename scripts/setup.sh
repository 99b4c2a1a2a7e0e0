#!/usr/bin/env bash
# Installs the Debian 12 packages Gestrum needs to build, test and run.
# Usage: setup.sh [fuzz]
# Idempotent: does nothing when every package is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev
  qt6-translations-l10n
  libzip-dev zipcmp zipmerge ziptool
  fonts-dejavu-core fonts-dejavu-extra
  xvfb xauth
  libreoffice-writer-nogui poppler-utils
  libfluidsynth-dev libasound2-dev timgm6mb-soundfont
  desktop-file-utils appstream
  libxml2-utils
)
# "setup.sh fuzz" adds what the fuzz targets need (scripts/fuzz.sh).
if [ "${1:-}" = fuzz ]; then
  packages+=(clang-14 libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  SUDO=sudo
else
  SUDO=
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
