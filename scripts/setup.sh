#!/usr/bin/env bash
# Installs the Debian packages of scripts/packages.txt that are not installed yet, then the browser
# tests' npm package (tests/web, exactly as package-lock.json says). Says what it installs; does
# nothing (and needs no network) when all is present.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
missing=()
while read -r pkg; do
  pkg=${pkg%%#*}; pkg=${pkg//[[:space:]]/}
  [ -n "$pkg" ] || continue
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done < "$here/packages.txt"
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi

# playwright-core drives Debian's chromium, puppeteer-core Debian's firefox-esr; neither downloads
# a browser of its own. Without them the browser tests say they were skipped, so a failed install
# is a warning, not a stop.
web_tests="$here/../tests/web"
if [ ! -d "$web_tests/node_modules/playwright-core" ] || [ ! -d "$web_tests/node_modules/puppeteer-core" ] ||
   [ "$web_tests/package-lock.json" -nt "$web_tests/node_modules/.package-lock.json" ]; then
  echo "setup: npm ci in tests/web"
  (cd "$web_tests" && npm ci --no-audit --no-fund --loglevel=error) ||
    echo "setup: warning: npm ci in tests/web failed; the browser tests will be skipped"
fi
