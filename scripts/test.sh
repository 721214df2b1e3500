#!/usr/bin/env bash
# Installs what is missing, builds VANTORA with its tests and runs every test;
# then runs the whole suite once more built with AddressSanitizer and
# UndefinedBehaviorSanitizer, and each fuzz target for a few seconds.
#   VANTORA_TEST_BUILD, VANTORA_ASAN_BUILD, VANTORA_FUZZ_BUILD   the build folders
#   VANTORA_SKIP_FUZZ=1   leaves out the fuzz run (it needs clang and libFuzzer)
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" test

# Every source formatted as .clang-format says.
"$top/scripts/check-format.sh"

# The suite is built without optimisation or debug information: it compiles in
# half the time, and the tests are no slower for it.
export CMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE:-None}

build=${VANTORA_TEST_BUILD:-$top/build}
# The normal build also makes the Debian package and tests it (ctest -L package).
"$top/scripts/build.sh" "$build" -DVANTORA_PACKAGE_TESTS=ON -DVANTORA_WERROR=ON
(cd "$build" && ctest --output-on-failure -j2 --timeout 300)

# The same suite under the sanitizers: the first finding fails its test.
asan=${VANTORA_ASAN_BUILD:-$top/build-asan}
"$top/scripts/build.sh" "$asan" -DVANTORA_SANITIZE=ON -DVANTORA_WERROR=ON
(
    cd "$asan"
    export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1
    export LSAN_OPTIONS=suppressions=$top/scripts/lsan.supp:print_suppressions=0
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    ctest --output-on-failure -j2 --timeout 600
)

# A short run of every fuzz target over its seed corpus, which holds each input
# that once found a fault.
if [ "${VANTORA_SKIP_FUZZ:-0}" = 1 ]; then
    echo "fuzz: left out (VANTORA_SKIP_FUZZ=1)"
else
    VANTORA_FUZZ_BUILD=${VANTORA_FUZZ_BUILD:-$top/build-fuzz} "$top/scripts/fuzz.sh" 5
fi
