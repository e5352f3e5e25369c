#!/usr/bin/env bash
# Fails on mutable state with static storage in product code: a namespace-scope variable, a static data
# member, a function-local static or a thread_local that is not const. What a run keeps lives in the
# current World instead (engine/world/World.h). The allow-list (ROOT/scripts/statics-allow-list.txt) holds
# one "path: name: reason" a line for the few that must stay; # starts a comment. Names in lower case or
# beginning with an underscore are data (methods are PascalCase). Usage: check-statics.sh [ROOT]
set -euo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root"
folders=()
for folder in engine core game ui ads analytics notifications app tools; do
  [[ -d "$folder" ]] && folders+=("$folder")
done
allow="scripts/statics-allow-list.txt"

type='(?:(?:[\w:,\*&]|<[^;={}]*>)+(?:\s+|(?<=[\*&])))+'
name='(?:\w+::)*[a-z_]\w*'
# Static or thread_local data, at any depth, unless const or constexpr (a pointer to const is mutable).
local_pattern="^\s*(?:inline\s+)?(?:static|thread_local)\s+(?:inline\s+|thread_local\s+|static\s+)*(?!constexpr\b)(?:const\s+(?=[\w:<>,\s]+\*\s*$name\s*[;={(\[]))?(?!const\b)$type$name\s*[;={(\[]"
# Data defined at namespace scope (the code's namespaces are not indented), unless const or constexpr.
scope_pattern="^(?!const\b(?![\w:<>,\s]+\*\s*$name\s*(?:=[^=].*|\{.*\})?;))(?!(?:constexpr|using|typedef|return|static|template|friend|namespace|class|struct|enum|extern|delete|goto|throw|co_return|co_await|co_yield)\b|#|//|\})(?:inline\s+|thread_local\s+)*(?:const\s+(?=[\w:<>,\s]+\*\s*$name\s*(?:=[^=].*|\{.*\})?;))?$type$name\s*(?:=[^=].*|\{.*\}|\[.*\].*)?;\s*$"

found=$( (grep -rnP --include='*.cpp' --include='*.h' "$local_pattern" "${folders[@]}" || true
          grep -rnP --include='*.cpp' --include='*.h' "$scope_pattern" "${folders[@]}" || true) | sort -u)
allowed=$(sed -E 's/#.*//; s/[[:space:]]+$//' "$allow" 2>/dev/null | grep -v '^$' | sed -E 's/^([^:]+):[[:space:]]*([^:]+):.*/\1:\2/' || true)

status=0
used=""
while IFS= read -r line; do
  [[ -z "$line" ]] && continue
  path="${line%%:*}"
  rest="${line#*:}"
  code="${rest#*:}"
  variable=$(grep -oP "$name(?=\s*(?:[;={(\[]|$))" <<<"${code%%=*}" | tail -1 || true)
  variable="${variable##*::}"
  if grep -qxF "$path:$variable" <<<"$allowed"; then
    used+="$path:$variable"$'\n'
  else
    echo "check-statics: $path:${rest%%:*}: mutable static state '$variable'; keep it in the World, or list it in $allow with its reason"
    status=1
  fi
done <<<"$found"
while IFS= read -r entry; do
  [[ -z "$entry" ]] && continue
  if ! grep -qxF "$entry" <<<"$used"; then
    echo "check-statics: ${entry%%:*}: ${entry#*:} is on $allow but not in the code any more; take it off"
    status=1
  fi
done <<<"$allowed"
[[ $status -eq 0 ]] && echo "check-statics: no mutable static state outside the allow-list"
exit $status
