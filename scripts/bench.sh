#!/usr/bin/env bash
# Builds the release preset and runs the benchmarks, each printed with its ratio:
# bash scripts/bench.sh [Google Benchmark options, e.g. --benchmark_filter=start_up]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target velomar_bench
exec build/release/bench/velomar_bench "$@"
