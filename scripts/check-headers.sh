#!/usr/bin/env bash
# Fails when a product header is included by no product file (its own source file does not count) and
# is not on the allow-list: unplaced code cannot come back silently. Usage: check-headers.sh [ROOT]
# The allow-list (ROOT/scripts/header-allow-list.txt) holds one "path: reason" a line; # starts a comment.
set -euo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root"
products=(engine core game ui ads analytics notifications)
users=(app tools "${products[@]}")
allow="scripts/header-allow-list.txt"

existing=()
for folder in "${users[@]}"; do
  [[ -d "$folder" ]] && existing+=("$folder")
done
# "file<TAB>included path" for every quoted include of a product file.
edges=$(grep -rHoE '#include "[^"]+"' "${existing[@]}" --include='*.cpp' --include='*.h' |
  sed -E 's/^([^:]+):#include "(.*)"$/\1\t\2/' || true)
allowed=$(sed -E 's/#.*//; s/:.*//; s/[[:space:]]+$//' "$allow" 2>/dev/null | grep -v '^$' || true)

status=0
while IFS= read -r header; do
  own="${header%.h}.cpp"
  if awk -F'\t' -v h="$header" -v own="$own" '$2 == h && $1 != own { found = 1 } END { exit !found }' \
      <<<"$edges"; then
    if grep -qxF "$header" <<<"$allowed"; then
      echo "check-headers: $header is used now; take it off $allow"
      status=1
    fi
  elif ! grep -qxF "$header" <<<"$allowed"; then
    echo "check-headers: $header is included by no product file; place it, move it under tests/ or list it in $allow with its reason"
    status=1
  fi
done < <(for folder in "${products[@]}"; do [[ -d "$folder" ]] && find "$folder" -name '*.h'; done | sort)
[[ $status -eq 0 ]] && echo "check-headers: every product header has a user or a listed reason"
exit $status
