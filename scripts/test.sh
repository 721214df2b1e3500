#!/usr/bin/env bash
# Installs what is missing, builds VANTORA with its tests and runs every test,
# in English (C.UTF-8) and once more in German (de_DE.UTF-8); then runs the
# whole suite once more built with AddressSanitizer and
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
(cd "$build" && LANG=C.UTF-8 LC_ALL=C.UTF-8 ctest --output-on-failure -j2 --timeout 300)

# The same suite once more in German: numbers, the system's reasons and the
# output of the tools the tests read must not depend on the machine's language.
# The German locale is built into a temporary folder of its own (LOCPATH), so
# the machine's locales stay as they were; the tests that give up root read it
# too.
locales=$(mktemp -d "${TMPDIR:-/tmp}/vantora-locale.XXXXXX")
trap 'rm -rf "$locales"' EXIT
chmod 755 "$locales"
localedef -i de_DE -f UTF-8 "$locales/de_DE.UTF-8"
(
    cd "$build"
    export LOCPATH=$locales LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8
    unset LANGUAGE
    [ "$(locale decimal_point)" = , ] || { echo "the German locale did not take effect" >&2; exit 1; }
    ctest --output-on-failure -j2 --timeout 300
)
rm -rf "$locales"
trap - EXIT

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
