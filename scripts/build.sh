#!/usr/bin/env bash
# Installs what is missing, then configures and builds Gestrum in build/.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$repo/scripts/setup.sh"
# GESTRUM_WERROR=ON (set by CI) makes every compiler warning an error.
cmake -S "$repo" -B "$repo/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGESTRUM_WERROR="${GESTRUM_WERROR:-OFF}" >/dev/null
cmake --build "$repo/build" -j"$(nproc)"
