#!/usr/bin/env bash
# Renders the README's screenshots into docs/: a scripted first run (tutorial, victory, the next level,
# the menu, time running out) at a phone and a desktop size, with the software renderer.
# Usage: scripts/screenshots.sh [build folder, default build/ci]
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-build/ci}/app/korvel-pairs"
docs="$PWD/docs"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for size in phone:1080x1920 desktop:1600x900; do
  name="${size%%:*}"
  window="${size##*:}"
  data="$work/$name"
  mkdir -p "$data"
  shot() { echo "shot $docs/screenshot-$name-$1.png"; }
  {
    echo "until Level = ("
    echo "wait 2"
    shot tutorial
    # The guided steps: two pairs, tile by tile.
    printf 'cell 0 1\nwait 1\ncell 0 3\nwait 4\ncell 1 3\nwait 1\ncell 0 2\nwait 4\n'
    echo "merge 6"
    echo "until Victory"
    echo "wait 3"
    shot victory
    echo "tap Next"
    echo "until Level = ("
    echo "wait 2"
    echo "merge 3"
    echo "wait 2"
    shot game
    echo "tap Menu"
    echo "until Load scene transition 'Menu'"
    echo "wait 2"
    shot menu
    echo "tap Play"
    echo "until Level = ("
    echo "timescale 40"
    echo "until kv_rewarded_suggested"
    echo "timescale 1"
    echo "wait 2"
    shot timeover
    echo "quit"
  } > "$work/$name.txt"
  "$game" --ads=none --script "$work/$name.txt" --screenshot "$work/$name-last.png" --frames 20000 \
    --window "$window" --data-dir "$data" > "$work/$name.log" 2>&1 || { tail -20 "$work/$name.log"; exit 1; }
  grep -q "\[ScriptPlayer\] quit" "$work/$name.log" || { echo "the $name script did not finish"; tail -20 "$work/$name.log"; exit 1; }
done
ls -1 "$docs"/screenshot-*.png
