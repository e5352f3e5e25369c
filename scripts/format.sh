#!/usr/bin/env bash
# Formats every tracked C++ file with Debian's clang-format and the committed .clang-format, which also
# puts includes in their groups: own header, the project's, third-party, the standard library.
#   scripts/format.sh           rewrite the files in place
#   scripts/format.sh --check   change nothing; list the files it would change and fail if there are any
# JOBS (default: all cores) sets how many files are formatted at once.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=apply
case "${1:-}" in
  "") ;;
  --check) mode=check ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac
command -v clang-format >/dev/null || { echo "clang-format is missing: run scripts/setup.sh" >&2; exit 2; }
jobs="${JOBS:-$(nproc)}"

if [ "$mode" = apply ]; then
  git ls-files -z '*.h' '*.cpp' | xargs -0 -r -n 20 -P "$jobs" clang-format -i --style=file
  exit 0
fi

# Each worker prints the files of its batch that clang-format would change.
unformatted=$(git ls-files -z '*.h' '*.cpp' | xargs -0 -r -n 20 -P "$jobs" sh -c '
  for file; do
    clang-format --style=file "$file" | cmp -s - "$file" || echo "$file"
  done' sh | sort)
if [ -n "$unformatted" ]; then
  echo "$unformatted"
  echo "check-style: $(wc -l <<<"$unformatted") files are not formatted or break the include order;" \
    "scripts/format.sh fixes them" >&2
  exit 1
fi
