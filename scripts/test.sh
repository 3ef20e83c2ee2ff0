#!/usr/bin/env bash
# Sets up, builds and runs every test, under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh asan
ctest --preset asan
