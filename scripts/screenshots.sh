#!/usr/bin/env bash
# Remakes the README's screenshots (docs/screenshots/*.png): the main windows
# over a sample studio, drawn on a virtual 1920 x 1080 screen.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$repo/scripts/build.sh"
cmake --build "$repo/build" --target gestrum_screenshots
studio=$(mktemp -d)
trap 'rm -rf "$studio"' EXIT
cp "$repo"/tests/fixtures/accounts-numbering/* "$studio"/
cp "$repo"/tests/fixtures/settings-full/Gestrum-studio "$studio"/
mkdir -p "$repo/docs/screenshots"
xvfb-run -a -s "-screen 0 1920x1080x24" \
  "$repo/build/tools/gestrum_screenshots" "$studio" "$repo/docs/screenshots"
