#!/usr/bin/env bash
# Starts the game from a build folder. With a display: the game in its window. Without one: the
# self-playing demo, drawn offscreen, with a few screenshots of it written to out/.
set -euo pipefail
build=${1:-build}
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/dots"
fi
mkdir -p out
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
echo "run: no display; playing the demo offscreen"
# Half the dots joined, the finished outline, and the page being coloured.
for shot in 200:half-joined 380:outline 700:coloured; do
  frames=${shot%%:*}
  name=${shot#*:}
  rm -rf "$data"/*
  "$build/dots" --demo --frames "$frames" --data-dir "$data" --screenshot "out/demo-$name.png" 2> /dev/null
  echo "run: out/demo-$name.png"
done
