#!/usr/bin/env bash
# Builds the app and starts it. Arguments go to the app; try --help.
set -euo pipefail
root=$(dirname "$0")
"$root/scripts/build.sh" release keltrum-solitaire
exec "$root/build/release/keltrum-solitaire" "$@"
