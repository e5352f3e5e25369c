#!/usr/bin/env bash
# Builds the fuzz targets with Debian's clang under AddressSanitizer + UndefinedBehaviorSanitizer and
# runs one target, or each in turn, for SECONDS (default 60) from its committed corpus.
#   scripts/fuzz.sh [TARGET] [SECONDS]     TARGET: data_asset, saved_level, replay, service_addresses,
#                                          server_answer, sdk_message, level_query, or all (the default)
# New inputs that widen coverage go to build/fuzz/corpus/TARGET; a crash input goes to
# tests/fuzz/crashes/TARGET/, where the normal build replays it once it is fixed and committed.
set -euo pipefail
cd "$(dirname "$0")/.."

TARGETS=(data_asset saved_level replay service_addresses server_answer sdk_message level_query)
target=${1:-all}
seconds=${2:-60}
if [ "$target" = all ]; then
  selected=("${TARGETS[@]}")
elif [[ " ${TARGETS[*]} " == *" $target "* ]]; then
  selected=("$target")
else
  echo "unknown fuzz target '$target'; one of: ${TARGETS[*]}, all" >&2
  exit 2
fi

./scripts/setup.sh
missing=()
for package in clang-14 libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang-14 \
  -DCMAKE_CXX_COMPILER=clang++-14 -DKORVEL_FUZZ=ON -DKORVEL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "${KORVEL_JOBS:-4}" --target "${selected[@]/#/fuzz_}"

export KORVEL_ASSETS_DIR="$PWD/assets" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for name in "${selected[@]}"; do
  mkdir -p "$build/corpus/$name" "tests/fuzz/crashes/$name"
  echo "== $name for ${seconds} s"
  if ! "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 -max_len=65536 \
      -artifact_prefix="tests/fuzz/crashes/$name/" "$build/corpus/$name" "tests/fuzz/corpus/$name"; then
    status=1
  fi
  rmdir --ignore-fail-on-non-empty "tests/fuzz/crashes/$name"
done
exit $status
