#!/bin/sh
# with_tool.sh TOOL ARGS...: runs TOOL with its arguments, or says the check was skipped (exit 77,
# which CTest reports as skipped) when TOOL is not installed on this machine.
tool=$1
if ! command -v "$tool" > /dev/null 2>&1; then
  echo "skipped: $tool is not installed (scripts/setup.sh installs it)"
  exit 77
fi
exec "$@"
