#!/usr/bin/env bash
# Builds Gestrum and runs the whole test suite headless; with --sanitize,
# built with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$repo/build
if [ "${1:-}" = --sanitize ]; then
  export GESTRUM_SANITIZE=ON ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  build=$repo/build-asan
fi
bash "$repo/scripts/build.sh"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
