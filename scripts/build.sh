#!/usr/bin/env bash
# Configures and builds VANTORA in a build folder (default: build/).
#   build.sh [build-folder] [extra cmake arguments...]
# VANTORA_BUILD_TARGETS (blank-separated) builds only those targets.
# Builds on this machine are serialised through a lock file, so two builds never
# compete for the two cores.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
shift || true

lock=${VANTORA_BUILD_LOCK:-/tmp/vantora-build.lock}
exec 9>"$lock"
if ! flock -n 9; then
    echo "Waiting for another build on this machine to finish..."
    flock 9
fi

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE:-RelWithDebInfo} "$@" >/dev/null
targets=()
if [ -n "${VANTORA_BUILD_TARGETS:-}" ]; then
    read -r -a names <<<"$VANTORA_BUILD_TARGETS"
    targets=(--target "${names[@]}")
fi
cmake --build "$build" -j2 "${targets[@]}"
