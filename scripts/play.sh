#!/usr/bin/env bash
# Builds the game (release) and starts it; extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target korvel-pairs
exec ./build/release/app/korvel-pairs "$@"
