#!/usr/bin/env bash
# Configures and builds one preset (default: release) after making sure the packages are there;
# with targets, only those and what they need: bash scripts/build.sh [preset [target...]]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
targets=()
(($# > 1)) && targets=(--target "${@:2}")
bash scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)" "${targets[@]}"
