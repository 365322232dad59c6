#!/usr/bin/env bash
# Starts the release app on the current display with a new profile, taps it, and stops it.
# It must open its window, print nothing, and exit cleanly.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

XDG_RUNTIME_DIR=$work build/release/keltrum-solitaire --profile "$work/profile" >"$work/output" 2>&1 &
app=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Keltrum Solitaire$') || echo "no window" >>"$work/output"
sleep 4
[[ -z $window ]] || xdotool mousemove --window "$window" 498 140 click 1
sleep 1
kill "$app" || true
wait "$app" || echo "exit code $?" >>"$work/output"

if [[ -s $work/output ]]; then
  cat "$work/output" >&2
  exit 1
fi
echo "The app ran and quit cleanly."
