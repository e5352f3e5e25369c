#!/usr/bin/env bash
# Formats each NAME.given of the include-groups folder as if it were the file NAME, with the committed
# .clang-format, and fails on any difference from NAME.expected. Usage: include-groups.sh ROOT
set -euo pipefail
root="$1"
cases="$root/tests/scripts/include-groups"
status=0
for given in "$cases"/*.given; do
  name=$(basename "$given" .given)
  if ! clang-format --style="file:$root/.clang-format" --assume-filename="game/grid/$name" <"$given" |
      diff -u "$cases/$name.expected" - ; then
    echo "include-groups: $name is not grouped as expected"
    status=1
  fi
done
exit $status
