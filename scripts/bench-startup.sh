#!/usr/bin/env bash
# Start-up figures of the window under one persistent Xvfb (Mesa's software renderer): wall time and
# peak resident memory of the whole process from its start until the first page is on screen and
# it has quit, beside a bare SDL2 GLES window that shows one cleared frame and beside the same window
# drawing one textured quad (the fixed cost of any picture on the software renderer), run in turns.
# Usage: bench-startup.sh [BUILD] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-9}
data=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x720x24 > /dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2> /dev/null; rm -rf "$data"' EXIT
sleep 1
# The page's dots are first drawn in the third frame: the play screen is built in the first, the
# dots in the second, and they grow in from the third. The game paces its frames at 60 a second,
# as a player sees them.
game=("$build/dots" --frames 3 --data-dir "$data/game")
bare=("$build/bench/window/bare_window" 0)
textured=("$build/bench/window/textured_window" 0)
measure() {  # prints "seconds kilobytes"
  DISPLAY=$display /usr/bin/time -f "%e %M" -o "$data/t" "$@" > /dev/null 2>&1 || true
  cat "$data/t"
}
DISPLAY=$display "${game[@]}" > /dev/null 2>&1 || true  # a first run fills Mesa's shader cache
for _ in $(seq "$runs"); do
  measure "${bare[@]}" >> "$data/bare"
  measure "${textured[@]}" >> "$data/textured"
  measure "${game[@]}" >> "$data/game.txt"
done
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
bare_s=$(cut -d' ' -f1 "$data/bare" | median)
game_s=$(cut -d' ' -f1 "$data/game.txt" | median)
bare_kb=$(cut -d' ' -f2 "$data/bare" | median)
textured_s=$(cut -d' ' -f1 "$data/textured" | median)
textured_kb=$(cut -d' ' -f2 "$data/textured" | median)
game_kb=$(cut -d' ' -f2 "$data/game.txt" | median)
echo "Start-up to the first page, whole process, median of $runs (1280x720, Xvfb, llvmpipe):"
awk -v bs="$bare_s" -v gs="$game_s" -v bk="$bare_kb" -v gk="$game_kb" -v ts="$textured_s" -v tk="$textured_kb" 'BEGIN {
  printf "  bare SDL2 GLES window: %.3f s, %.1f MiB peak\n", bs, bk / 1024
  printf "  one textured quad:     %.3f s, %.1f MiB peak\n", ts, tk / 1024
  printf "  game, first page:      %.3f s, %.1f MiB peak\n", gs, gk / 1024
  printf "  ratio %.2f (target 1.5), %.1f MiB above the bare window (target 40)\n", gs / bs, (gk - bk) / 1024
}'
