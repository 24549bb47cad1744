#!/usr/bin/env bash
# Sets up everything, builds, and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
if [ -x build/release/bin/varnok ]; then
    exec build/release/bin/varnok
fi
echo "Built. The game's window arrives with the table screen; the engine and its tests are ready now."
