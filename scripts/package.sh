#!/usr/bin/env bash
# Builds the release preset and packs it as a Debian package in build/release
# (korvel-pairs_<version>_<arch>.deb); prints its fields.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target korvel-pairs korvel-level korvel_packaging
(cd build/release && cpack -G DEB)
deb=$(ls -t build/release/korvel-pairs_*.deb | head -n 1)
dpkg-deb --info "$deb"
echo "$deb"
