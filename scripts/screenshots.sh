#!/usr/bin/env bash
# Renders the README's screenshots into docs/: a scripted first run (tutorial, victory, the next level,
# the pause screen, the menu, the level map, the statistics, time running out) at a phone and a desktop
# size, with the software renderer; and docs/play.gif, an animation of a level being played (merges, a
# refused pair, a shuffle, the victory).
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
    echo "tap Pause"
    echo "wait 1.5"
    shot pause
    echo "tap Resume"
    echo "wait 1"
    echo "tap Menu"
    echo "until Load scene transition 'Menu'"
    echo "wait 2"
    shot menu
    echo "tap Levels"
    echo "wait 1.5"
    shot map
    echo "tap Close"
    echo "wait 1"
    echo "tap Stats"
    echo "wait 1.5"
    shot stats
    echo "tap Close"
    echo "wait 1"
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
# The animation: the first level won off camera, then the second one recorded from its start to its
# victory, small enough for the README.
data="$work/gif"
mkdir -p "$data"
cat > "$work/gif.txt" <<SCRIPT
until Level = (
wait 1
cell 0 1
wait 1
cell 0 3
wait 3
cell 1 3
wait 1
cell 0 2
wait 3
merge 6
until Victory
wait 2
tap Next
until Level = (
record $docs/play.gif
wait 1
merge 3
wait 0.5
refuse
wait 1.5
tap Shuffle
wait 1.5
merge 9
until Victory
wait 2.5
stop
quit
SCRIPT
"$game" --ads=none --script "$work/gif.txt" --screenshot "$work/gif-last.png" --frames 20000 \
  --window 360x640 --data-dir "$data" > "$work/gif.log" 2>&1 || { tail -20 "$work/gif.log"; exit 1; }
grep -q "\[GifWriter\] .* frames saved" "$work/gif.log" || { echo "no animation was saved"; tail -20 "$work/gif.log"; exit 1; }
ls -1 "$docs"/screenshot-*.png "$docs"/play.gif
