#!/usr/bin/env bash
# Usage: fuzz.sh [SECONDS]. Builds the fuzz targets of the answer parsers and runs each for SECONDS (default 10),
# three at a time. Each keeps its growing corpus in build/fuzz/corpus and what it finds in build/fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
targets=(reward-config level-result cashout-config profile avatar-catalogue quest-streak action-result cross-promotion
  server-response guest-accounts deep-link)

scripts/install-packages.sh
[[ -f build/fuzz/build.ninja ]] || cmake --preset fuzz
cmake --build --preset fuzz --target "${targets[@]/#/fuzz-}"

run_target() { # NAME SECONDS
  local name=$1 out=build/fuzz
  mkdir -p "$out/corpus/$name" "$out/findings/$name" "$out/logs"
  if "$out/fuzz-$name" -max_total_time="$2" -max_len=16384 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -dict=fuzz/answers.dict -artifact_prefix="$out/findings/$name/" "$out/corpus/$name" "fuzz/corpus/$name" \
    >"$out/logs/$name.log" 2>&1; then
    echo "$name: $(grep -E '^stat::number_of_executed_units' "$out/logs/$name.log" | awk '{print $2}') runs," \
      "$(grep -E '^stat::new_units_added' "$out/logs/$name.log" | awk '{print $2}') new inputs, no crash"
  else
    echo "$name: FAILED, see $out/logs/$name.log" >&2
    tail -n 40 "$out/logs/$name.log" >&2
    return 1
  fi
}
export -f run_target

printf '%s\n' "${targets[@]}" | xargs -P 3 -I{} bash -c "run_target {} $seconds"
