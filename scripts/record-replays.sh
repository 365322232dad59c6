#!/usr/bin/env bash
# Records the replay files that the app ships (assets/replays) afresh: the hint bot plays them in the real game scene,
# on the seeded deals that the recording test names. Usage: record-replays.sh [PRESET]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-sanitize}
scripts/build.sh "$preset" keltrum-tests
mkdir -p assets/replays
KELTRUM_RECORD_REPLAYS=$PWD/assets/replays \
  "build/$preset/keltrum-tests" --gtest_filter='Replays.TheShippedFilesAreWhatTheBotRecordsOnTheirSeeds' || true
# The app reads them from its resources, so it has to be built again around them.
scripts/build.sh "$preset"
