#!/usr/bin/env bash
# Builds Gestrum and its Debian package, build/gestrum_<version>_<arch>.deb,
# which installs with: sudo apt install ./build/gestrum_*.deb
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$repo/scripts/build.sh"
cd "$repo/build"
cpack -G DEB >/dev/null
ls "$repo"/build/gestrum_*.deb
