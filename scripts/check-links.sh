#!/usr/bin/env bash
# Fails when a binary needs a shared library it must not: the puzzle's logic and its tests run without
# the platform (SDL), the stored settings (SQLite) and image files (PNG). Reads each binary's DT_NEEDED
# entries, so a library pulled in only through the link line counts as much as one called directly.
# Usage: check-links.sh BINARY...
set -euo pipefail
forbidden='libSDL2|libsqlite3|libpng'
[[ $# -gt 0 ]] || { echo "usage: check-links.sh BINARY..." >&2; exit 2; }
status=0
for binary in "$@"; do
  needed=$(readelf -d "$binary" | sed -nE 's/.*\(NEEDED\).*\[(.*)\]/\1/p')
  [[ -n "$needed" ]] || { echo "check-links: $binary has no dynamic section to read"; status=1; continue; }
  if bad=$(grep -E "^($forbidden)" <<<"$needed"); then
    echo "check-links: $(basename "$binary") needs $(tr '\n' ' ' <<<"$bad")"
    status=1
  fi
done
[[ $status -eq 0 ]] && echo "check-links: none of $* needs SDL, SQLite or PNG"
exit $status
