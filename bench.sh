#!/usr/bin/env bash
# Measures the release build in a real window, on a virtual display of its own.
set -euo pipefail
cd "$(dirname "$0")"
scripts/build.sh release keltrum-bench
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
xvfb-run --auto-servernum --server-args='-screen 0 1280x1100x24' build/release/keltrum-bench
