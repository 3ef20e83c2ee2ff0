#!/usr/bin/env bash
# Sets up, builds and starts the 450-question program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh release
exec build/release/src/apps/VelomarOrvanne/VelomarOrvanne "$@"
