#!/usr/bin/env bash
# Runs every benchmark program of a build folder (bench/**), then prints where they are.
set -euo pipefail
build=${1:-build}
found=0
while IFS= read -r exe; do
  found=1
  echo "== ${exe#$build/}"
  "$exe" --benchmark_min_time=0.2
done < <(find "$build/bench" -type f -executable -name '*_bench' | sort)
[ "$found" -eq 1 ] || { echo "bench: no benchmark programs in $build/bench"; exit 1; }
# The installed game's size, and each bundle's.
echo "== install size"
bash "$(dirname "$0")/bench-install.sh" "$build"
# The store's probes: damaged stores are never lost, saves killed at any moment leave a whole store.
echo "== store probes"
"$build/bench/storage/store_flip_probe"
DOTS_STORE_KILLS=500 "$build/tests/scenario/store_scenarios" --gtest_filter='StoreScenario.Killed*' --gtest_brief=1
# Whole-program window figures, when a virtual display can be had.
if command -v Xvfb > /dev/null && [ -x "$build/bench/window/bare_window" ]; then
  echo "== window"
  bash "$(dirname "$0")/bench-window.sh" "$build" 10 3
fi
if command -v Xvfb > /dev/null && [ -x "$build/bench/window/bare_window" ]; then
  echo "== start-up"
  bash "$(dirname "$0")/bench-startup.sh" "$build" 21
fi
