#!/usr/bin/env bash
# Whole-program figures of the window under one Xvfb (Mesa's software renderer), each beside a bare
# SDL2 window measured in the same run: the CPU a running program uses over SECONDS of wall time
# once it has settled (start-up left out), as a percent of one core, all its threads counted; the
# median of RUNS turns.
# Usage: bench-window.sh [BUILD] [SECONDS] [RUNS]
set -euo pipefail
build=${1:-build}
seconds=${2:-10}
runs=${3:-3}
settle=3
data=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x720x24 > /dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2> /dev/null; rm -rf "$data"' EXIT
sleep 1
ticks() { cat /proc/"$1"/task/*/stat 2> /dev/null | awk '{ s += $14 + $15 } END { print s + 0 }'; }
# Percent of one core used between second `settle` and second `settle + seconds` of one run, or
# its end when it quits before (the demo plays its page, then quits): over the time it ran. A run
# on the data folder "$data/fresh" starts from nothing saved.
cpu_once() {
  rm -rf "$data/fresh"
  DISPLAY=$display "$@" > /dev/null 2>&1 &
  local pid=$! before last now start end t
  sleep "$settle"
  before=$(ticks $pid)
  last=$before
  start=$(date +%s%N)
  now=$start
  end=$((start + seconds * 1000000000))
  while [ "$now" -lt "$end" ]; do
    sleep 0.1
    t=$(ticks $pid)
    [ "$t" -gt 0 ] || break
    last=$t
    now=$(date +%s%N)
  done
  kill -TERM $pid 2> /dev/null || true
  wait $pid 2> /dev/null || true
  awk -v t=$((last - before)) -v hz="$(getconf CLK_TCK)" -v ns=$((now - start)) 'BEGIN { printf "%.2f\n", 100 * t / hz / (ns / 1e9) }'
}
cpu() {
  for _ in $(seq "$runs"); do cpu_once "$@"; done | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
row() {
  awk -v what="$1" -v g="$2" -v b="$3" 'BEGIN {
    printf "  %-36s %7.2f %%   bare window %7.2f %%   %+.2f points, ratio %.2f\n", what, g, b, g - b, g / (b > 0 ? b : 1) }'
}
long=$((settle + seconds + 5))
echo "CPU of one core over ${seconds} s once settled, median of ${runs} (1280x720, Xvfb, llvmpipe):"
row "game, still play screen (idle)" "$(cpu "$build/dots" --data-dir "$data/idle")" \
  "$(cpu "$build/bench/window/bare_window" "$long" idle)"
busy_bare=$(cpu "$build/bench/window/bare_window" "$long")
row "renderer scene, particles running" "$(cpu "$build/dots" --scene render --data-dir "$data/busy")" "$busy_bare"
# Playing: the demo's brush glides from dot to dot, joins them, the celebration's particles fly,
# regions are painted; once redrawing only what changed, once redrawing every frame whole.
row "game playing, redrawing what changed" "$(cpu "$build/dots" --demo --pref mode=6 --data-dir "$data/fresh")" "$busy_bare"
row "game playing, --full-redraw" "$(cpu "$build/dots" --demo --pref mode=6 --full-redraw --data-dir "$data/fresh")" \
  "$busy_bare"
