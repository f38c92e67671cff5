#!/usr/bin/env bash
# Whole-program figures of the window under Xvfb (Mesa's software renderer), each beside a bare
# SDL2 window measured in the same run: CPU seconds used over a stretch of wall time.
set -euo pipefail
build=${1:-build}
seconds=${2:-10}
frames=$((seconds * 60))
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# User + system CPU seconds of a command run in its own virtual display (the X server included).
cpu() {
  /usr/bin/time -f "%U %S" -o "$data/t" xvfb-run -a -s "-screen 0 1280x720x24" "$@" > /dev/null 2>&1 || true
  awk '{ printf "%.2f", $1 + $2 }' "$data/t"
}
echo "CPU seconds over ${seconds} s of wall time (1280x720, Xvfb, llvmpipe):"
echo "  bare SDL2 window, redrawn every frame: $(cpu "$build/bench/window/bare_window" "$seconds")"
echo "  game, still play screen:               $(cpu "$build/dots" --frames "$frames" --data-dir "$data")"
echo "  renderer scene, particles running:     $(cpu "$build/dots" --scene render --frames "$frames" --data-dir "$data")"
