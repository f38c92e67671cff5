#!/bin/sh
# lint_package.sh CPACK BUILD_DIR: makes the Debian package of a built game into a temporary folder and
# checks it with lintian, which fails on any error. Skipped (exit 77) without lintian or without
# dpkg-shlibdeps, which the package's dependencies are read with.
set -eu
cpack=$1
build=$2
for tool in lintian dpkg-shlibdeps; do
  if ! command -v "$tool" > /dev/null 2>&1; then
    echo "skipped: $tool is not installed (scripts/setup.sh installs it)"
    exit 77
  fi
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" > "$out/cpack.log" || { cat "$out/cpack.log"; exit 1; }
lintian --fail-on error --info "$out"/dots_*.deb
