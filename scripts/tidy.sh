#!/usr/bin/env bash
# Usage: tidy.sh [FOLDER | FILE...]. Runs clang-tidy over our sources (default: src tests bench fuzz) with the compile
# commands of the builds they belong to, prints each warning once, and fails when there is any.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
(($#)) || set -- src tests bench fuzz

# The build makes the generated headers (moc, QML registrations) that the sources include.
scripts/build.sh sanitize
# The sanitize build leaves out the benchmarks and the fuzz targets, and clang-tidy would give such a file the command
# of a neighbour, with another target's include paths and definitions. Configuring the builds that hold them gives them
# their own; no generated header is theirs, so configuring is enough.
configure() { # PRESET DIR [CACHE VARIABLE...]
  local preset=$1 dir=$2
  shift 2
  mkdir -p "$dir"
  cmake --preset "$preset" -B "$dir" "$@" >"$dir/configure.log" 2>&1 || {
    cat "$dir/configure.log" >&2
    return 1
  }
}
configure sanitize build/tidy/bench -DKELTRUM_TESTS=OFF
configure fuzz build/tidy/fuzz
# clang-tidy walks every declaration of a precompiled header, used or not, which makes a file half as slow again as
# parsing only what it includes; so the commands leave the precompiled header out.
for build in sanitize:build/sanitize bench:build/tidy/bench fuzz:build/tidy/fuzz; do
  mkdir -p "build/tidy/commands/${build%%:*}"
  sed -E 's/ -Xclang -include-pch -Xclang [^ ]+ -Xclang -include -Xclang [^ ]+//' "${build#*:}/compile_commands.json" \
    >"build/tidy/commands/${build%%:*}/compile_commands.json"
done

# Each file takes the commands of the build that compiles it; one that no build compiles is an error, not a clean file.
tidy_file() { # FILE LOG
  local file commands=build/tidy/commands/sanitize
  file=$(realpath "$1")
  case $(realpath --relative-to=. "$file") in
  bench/*) commands=build/tidy/commands/bench ;;
  fuzz/*) commands=build/tidy/commands/fuzz ;;
  esac
  if grep -qF "\"file\": \"$file\"" "$commands/compile_commands.json"; then
    clang-tidy-19 -p "$commands" --quiet "$file" >"$2" 2>&1
  else
    echo "$file:1:1: error: no build compiles this file" >"$2"
  fi
}
export -f tidy_file

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
find "$@" -name '*.cpp' -print0 | sort -z |
  xargs -0 -P "$jobs" -I{} bash -c 'tidy_file "$1" "$2/$(echo "$1" | tr / _).log"' _ {} "$logs" || true
# A header's warning comes once from every file that includes it.
# A clean run leaves grep nothing to print, which is no failure.
cat "$logs"/*.log | { grep -vE '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' || true; } |
  awk '/: (warning|error): / { shown = !seen[$0]++ } shown' | tee "$logs/all"
count=$(grep -cE ': (warning|error): ' "$logs/all" || true)
echo "clang-tidy: $count warnings" >&2
((count == 0))
