#!/usr/bin/env bash
# Builds Gestrum and starts it with the current folder as its data folder.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$repo/scripts/build.sh"
exec "$repo/build/src/gestrum" "$@"
