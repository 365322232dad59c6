#!/usr/bin/env bash
# Usage: tidy.sh [FOLDER | FILE...]. Runs clang-tidy over our sources (default: src tests bench fuzz) with the compile
# commands of the sanitize build, prints each warning once, and fails when there is any.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
(($#)) || set -- src tests bench fuzz

# The build makes the generated headers (moc, QML registrations) that the sources include.
scripts/build.sh sanitize
# clang-tidy walks every declaration of a precompiled header, used or not, which makes a file half as slow again as
# parsing only what it includes; so the commands leave the precompiled header out. Files that the build leaves out
# (the benchmarks and fuzz targets) take the commands of their nearest neighbours.
mkdir -p build/tidy
sed -E 's/ -Xclang -include-pch -Xclang [^ ]+ -Xclang -include -Xclang [^ ]+//' build/sanitize/compile_commands.json \
  >build/tidy/compile_commands.json

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
find "$@" -name '*.cpp' -print0 | sort -z |
  xargs -0 -P "$jobs" -I{} sh -c 'clang-tidy-19 -p build/tidy --quiet "$1" >"$2/$(echo "$1" | tr / _).log" 2>&1' _ {} "$logs" ||
  true
# A header's warning comes once from every file that includes it.
# A clean run leaves grep nothing to print, which is no failure.
cat "$logs"/*.log | { grep -vE '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' || true; } |
  awk '/: (warning|error): / { shown = !seen[$0]++ } shown' | tee "$logs/all"
count=$(grep -cE ': (warning|error): ' "$logs/all" || true)
echo "clang-tidy: $count warnings" >&2
((count == 0))
