#!/usr/bin/env bash
# Fails when a source or header includes a path that climbs out of its folder ("../"): such a path is
# found beside the including file before any include root, so it would reach a layer the file may not
# use. Usage: check-includes.sh [ROOT]. Folders named *-fixture hold deliberate faults and are skipped.
set -euo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root"
folders=()
for folder in engine core analytics notifications ads game ui tools app tests bench; do
  [[ -d "$folder" ]] && folders+=("$folder")
done
escapes=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^">]*/)?\.\./' "${folders[@]}" \
  --include='*.cpp' --include='*.h' --exclude-dir='*-fixture' | sort || true)
if [[ -n "$escapes" ]]; then
  while IFS= read -r line; do
    echo "check-includes: ${line%%:*}:$(cut -d: -f2 <<<"$line") climbs out of its folder; include by the path from the include root"
  done <<<"$escapes"
  exit 1
fi
echo "check-includes: no include climbs out of its folder"
