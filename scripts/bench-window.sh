#!/usr/bin/env bash
# Whole-program figures of the window under Xvfb (Mesa's software renderer), each beside a bare
# SDL2 window measured in the same run: CPU used over a stretch of wall time, as a share of one
# core, the median of RUNS turns.
# Usage: bench-window.sh [BUILD] [SECONDS] [RUNS]
set -euo pipefail
build=${1:-build}
seconds=${2:-10}
runs=${3:-3}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# Percent of one core (user + system, the X server included) used by a command that runs for
# `seconds` of wall time in its own virtual display; the game is asked to quit as a window is.
cpu_once() {
  /usr/bin/time -f "%U %S" -o "$data/t" xvfb-run -a -s "-screen 0 1280x720x24" \
    timeout -s TERM "$seconds" "$@" > /dev/null 2>&1 || true
  awk -v s="$seconds" '{ printf "%.2f\n", 100 * ($1 + $2) / s }' "$data/t"
}
cpu() {
  for _ in $(seq "$runs"); do cpu_once "$@"; done | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
row() {
  awk -v what="$1" -v g="$2" -v b="$3" 'BEGIN {
    printf "  %-36s %6.2f %%   bare window %6.2f %%   %+.2f points, ratio %.2f\n", what, g, b, g - b, g / (b > 0 ? b : 1) }'
}
echo "CPU over ${seconds} s of wall time, percent of one core, median of ${runs} (1280x720, Xvfb, llvmpipe):"
bare_idle=$(cpu "$build/bench/window/bare_window" $((seconds + 5)) idle)
game_idle=$(cpu "$build/dots" --data-dir "$data/idle")
row "game, still play screen (idle)" "$game_idle" "$bare_idle"
bare_busy=$(cpu "$build/bench/window/bare_window" $((seconds + 5)))
game_busy=$(cpu "$build/dots" --scene render --data-dir "$data/busy")
row "renderer scene, particles running" "$game_busy" "$bare_busy"
