#!/usr/bin/env bash
# The installed game's size: `make install` into a temporary folder (the program stripped, as in the
# Debian package), in bytes as `du -sb` counts them, and each bundle as installed (entries compressed)
# beside the same bundle with raw entries (packed for the browser build, when the build has them).
# Usage: bench-install.sh [BUILD]
set -euo pipefail
build=${1:-build}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
target_bytes=12000000
cmake --build "$build" --target dots_desktop > /dev/null
DESTDIR="$root" cmake --install "$build" --prefix /usr/local --strip > /dev/null
prefix="$root/usr/local"
total=$(du -sb "$prefix" | cut -f1)
program=$(du -sb "$prefix/bin/dots" | cut -f1)
bundles=$(du -sb "$prefix/share/dots" | cut -f1)
awk -v t="$total" -v p="$program" -v b="$bundles" -v target="$target_bytes" 'BEGIN {
  printf "Installed game: %.2f MB (target %.0f MB): the program %.2f MB, its bundles %.2f MB, the rest %.2f MB\n",
         t / 1e6, target / 1e6, p / 1e6, b / 1e6, (t - p - b) / 1e6 }'
raw_dir="$build/web-assets"
if [ -d "$raw_dir" ]; then
  echo "Bundles, entries compressed (installed) against raw (the browser's):"
  raw_total=0
  for bundle in "$prefix"/share/dots/*.bndl; do
    name=$(basename "$bundle")
    packed=$(stat -c %s "$bundle")
    raw=$(stat -c %s "$raw_dir/$name")
    raw_total=$((raw_total + raw))
    awk -v n="$name" -v p="$packed" -v r="$raw" 'BEGIN { printf "  %-14s %9d  %9d  %5.1f %%\n", n, p, r, 100 * p / r }'
  done
  awk -v p="$bundles" -v r="$raw_total" 'BEGIN { printf "  %-14s %9d  %9d  %5.1f %%\n", "all", p, r, 100 * p / r }'
fi
