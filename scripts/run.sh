#!/usr/bin/env bash
# Sets up, builds and starts the 450-question program; with the word 405, the 405-question one:
# bash scripts/run.sh [405]
# Only the program and its stand-in content are built, not the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
program=VelomarOrvanne
if [[ "${1:-}" == 405 ]]; then
  program=Velomar
  shift
fi
bash scripts/build.sh release "$program"
exec "build/release/src/apps/$program/$program" "$@"
