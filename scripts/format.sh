#!/usr/bin/env bash
# Formats the C++ sources in place; with --check, only reports what differs.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find src tests bench fuzz \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -P "$(nproc)" -n 32 clang-format-19 "${mode[@]}"
