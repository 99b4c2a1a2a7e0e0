#!/usr/bin/env bash
# Installs what is missing, then configures and builds Gestrum in build/.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$repo/scripts/setup.sh"
# GESTRUM_WERROR=ON (set by CI) makes every compiler warning an error.
# GESTRUM_SANITIZE=ON builds with ASan and UBSan in build-asan/.
build=$repo/build
[ "${GESTRUM_SANITIZE:-OFF}" = ON ] && build=$repo/build-asan
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGESTRUM_WERROR="${GESTRUM_WERROR:-OFF}" -DGESTRUM_SANITIZE="${GESTRUM_SANITIZE:-OFF}" >/dev/null
cmake --build "$build" -j"$(nproc)"
