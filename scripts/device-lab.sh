#!/usr/bin/env bash
# Runs the device lab's scenarios 1 to 4 in order on one profile with the release app on the current display, as
# the lab does, and checks each scenario's exit code and results file. Usage: device-lab.sh [PROGRAM]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/release/keltrum-solitaire}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The QA account is made afresh for this run; the app's own server creates it from these settings.
ZORVO_QA_EMAIL="qa.$(date +%s)@keltrum.example"
ZORVO_QA_PASSWORD=$(od -An -N6 -tu1 /dev/urandom | awk '{ for (i = 1; i <= NF; i++) printf "%c", 97 + $i % 26 }')
export ZORVO_QA_EMAIL ZORVO_QA_PASSWORD

failed=0
for scenario in 1 2 3 4; do
  results=$work/results-$scenario.txt
  status=0
  XDG_RUNTIME_DIR=$work timeout 300 "$program" --profile "$work/profile" \
    --scenario "$scenario" --results "$results" >"$work/output-$scenario" 2>&1 || status=$?
  if [[ $status -ne 0 ]] || ! head -n 1 "$results" | grep -q "^Scenario $scenario - " ||
    grep -q "FAIL" "$results" || ! grep -qi "^success" "$results"; then
    echo "Scenario $scenario failed (exit code $status):" >&2
    cat "$results" "$work/output-$scenario" >&2 || true
    failed=1
    break
  fi
  echo "Scenario $scenario passed."
done
exit "$failed"
