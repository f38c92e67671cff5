#!/usr/bin/env bash
# Starts the game from a build folder: in a window when there is a display, else a short headless run.
set -euo pipefail
build=${1:-build}
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/dots"
fi
echo "run: no display; running the headless game for 120 frames"
exec "$build/dots" --headless --frames 120
