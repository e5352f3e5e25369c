#!/usr/bin/env bash
# Builds everything with the given preset (default: ci, warnings as errors) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-ci}"
./scripts/setup.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)"
