#!/usr/bin/env bash
# Fails on any C++ file that clang-format would change: layout or include order (see scripts/format.sh).
exec "$(dirname "$0")/format.sh" --check
