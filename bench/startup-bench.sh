#!/bin/sh
# Runs the start-up timer under wine in the build's own prefix, inside a
# fresh Xvfb display, with one wineserver kept warm for the whole run.
#   startup-bench.sh <wine-run> <runs> <StartTimer.exe> <program.exe>...
set -e
wine_run="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
shift
[ -f "$(dirname "$wine_run")/wineprefix/system.reg" ] || "$wine_run" --boot
# A wineserver of the prefix left from another display: begin afresh.
"$wine_run" --stop
xvfb-run -a sh -c '
  wine_run=$1; shift
  runs=$1; shift
  timer=$1; shift
  WINEPREFIX="$(dirname "$wine_run")/wineprefix" wineserver -p
  status=0
  "$wine_run" "$timer" "$runs" "$@" || status=$?
  "$wine_run" --stop
  exit $status' sh "$wine_run" "$@"
