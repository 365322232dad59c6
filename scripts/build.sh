#!/usr/bin/env bash
# Usage: build.sh PRESET [TARGET...]. Installs what is missing, configures once, and builds into build/PRESET.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift

scripts/install-packages.sh
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
[[ -e compile_commands.json ]] || ln -sf "build/$preset/compile_commands.json" .
cmake --build --preset "$preset" ${1:+--target "$@"}
