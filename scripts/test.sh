#!/usr/bin/env bash
# Installs what is missing, builds VANTORA with its tests and runs every test.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" test

build=${VANTORA_TEST_BUILD:-$top/build}
"$top/scripts/build.sh" "$build"

cd "$build"
ctest --output-on-failure -j2 --timeout 300
