#!/usr/bin/env bash
# The damaged-font probe over the game's font, in a build folder (the Release build, or the
# sanitizer build of `make test-san`): 2,400 single-bit flips of the table directory and 300 random
# variants, each loaded, baked and kerned in a process of its own. Crashing or hanging variants are
# kept in <build>/font-probe/.
#   scripts/font-probe.sh [BUILD] [FONT]
set -euo pipefail
build=${1:-build}
font=${2:-/usr/share/fonts/truetype/andika/Andika-Regular.ttf}
out="$build/font-probe"
rm -rf "$out" && mkdir -p "$out"
cmake --build "$build" --target font_probe > /dev/null
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} "$build/tests/probes/font_probe" "$font" "$out" --variants 300 --timeout 10 --jobs 4
