#!/usr/bin/env bash
# Usage: kill-roads.sh [MOMENTS [SEED]]. Kills the app at MOMENTS seeded moments of each road that the killed-road
# tests walk (12 unless given, which makes more than a hundred), and checks every next start.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh sanitize
export KELTRUM_KILL_MOMENTS=${1:-12} KELTRUM_KILL_SEED=${2:-1}
exec ctest --preset sanitize -R '^Roads/KilledRoad\.' --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-3}" --timeout 14400 \
  --output-on-failure --verbose
