#!/usr/bin/env bash
# Builds Gestrum and runs the whole test suite headless.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$repo/scripts/build.sh"
cd "$repo/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
