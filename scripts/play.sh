#!/usr/bin/env bash
# Installs what building and running the game needs, builds the game alone (no tests) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh play
cmake --preset release >/dev/null
cmake --build --preset release --target varnok
exec build/release/bin/varnok
