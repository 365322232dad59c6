#!/usr/bin/env bash
# Measures the release build in a real window, on a virtual display of its own, and prints one table.
# With --builds it also times a clean build of the release app on 8 cores and one run of the tests once built, which
# takes many minutes; the clean build has a folder of its own, so the developer's builds stay as they are.
# With --quick it leaves out the memory growth over a long session, which takes about an hour.
set -euo pipefail
cd "$(dirname "$0")"
builds=false
benchFlags=()
for option in "$@"; do
  case $option in
  --builds) builds=true ;;
  --quick) benchFlags+=(--without-growth) ;;
  *)
    echo "usage: bench.sh [--quick] [--builds]" >&2
    exit 2
    ;;
  esac
done

mkdir -p build
log=build/bench.log
: >"$log"
# What the builds and the app print goes to the log, so that the table stands alone.
quietly() {
  "$@" >>"$log" 2>&1 || {
    echo "bench.sh: '$*' failed; the end of $log:" >&2
    tail -30 "$log" >&2
    exit 1
  }
}

quietly scripts/build.sh release keltrum-bench
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
xvfb-run --auto-servernum --server-args='-screen 0 1280x1100x24' build/release/keltrum-bench "${benchFlags[@]}" 2>>"$log" || {
  echo "bench.sh: the bench stopped; see $log" >&2
  exit 1
}
$builds || exit 0

cores=8
row() { printf '%-60s%-28s%-22s%s\n' "$@"; }
# Runs the command on the first cores alone and prints the minutes it took.
minutes() {
  local start=$SECONDS
  quietly taskset -c "0-$((cores - 1))" "$@"
  awk -v s=$((SECONDS - start)) 'BEGIN { printf "%.1f", s / 60 }'
}
verdict() { awk -v m="$1" -v limit="$2" 'BEGIN { print (m < limit ? "pass" : "miss") }'; }

clean=build/bench-clean
rm -rf "$clean"
# Clean means no compiler cache either.
export CCACHE_DISABLE=1
quietly scripts/install-packages.sh
built=$(minutes sh -c "cmake --preset release -B '$clean' && cmake --build '$clean' --parallel $cores")
row "clean build of the release app on $cores cores" "$built min" "under 10 min" "$(verdict "$built" 10)"
unset CCACHE_DISABLE

quietly scripts/build.sh sanitize
# A failing test is no reason to stop the clock; the log has ctest's summary.
tested=$(minutes sh -c "ctest --preset sanitize --parallel $cores || true")
row "the tests once built, on $cores cores" "$tested min" "under 5 min" "$(verdict "$tested" 5)"
grep -E '^[0-9]+% tests passed' "$log" | tail -1 | sed 's/^/  /'
