#!/usr/bin/env bash
# Builds VANTORA for measuring (Release, in build-release/ unless
# VANTORA_BENCH_BUILD names another folder) and runs the benchmark on a maximal
# catalogue. It prints the table of the "Performance" page (docs/performance.md).
#   bench.sh [rounds] [part...]    parts: startup process guide summary prices reader
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" test

build=${VANTORA_BENCH_BUILD:-$top/build-release}
CMAKE_BUILD_TYPE=Release "$top/scripts/build.sh" "$build"

exec "$build/bench/vantora_benchmark" "$@"
