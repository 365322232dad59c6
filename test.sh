#!/usr/bin/env bash
# Builds under the address and undefined-behaviour sanitizers and runs the tests. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
scripts/build.sh sanitize
exec ctest --preset sanitize --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "$@"
