#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each over its seed corpus.
#   fuzz.sh [seconds-per-target] [target...]      targets: startup guide update source quote
# The test command runs each for a few seconds; run them longer by hand, e.g.
#   ./scripts/fuzz.sh 600 guide
# Inputs found to reach new code are kept in <build>/corpus/<target>; an input
# that crashes, hangs or trips a sanitizer is written to <build>/findings/ and
# the script fails.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-5}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(startup guide update source quote)
fi
build=${VANTORA_FUZZ_BUILD:-$top/build-fuzz}

# libFuzzer comes with clang's runtime libraries.
if ! command -v clang++ >/dev/null 2>&1 ||
    ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
    echo "fuzz: clang++ or libFuzzer (libclang-rt-14-dev) is missing; the fuzz targets cannot run." >&2
    exit 2
fi

names=()
for t in "${targets[@]}"; do
    names+=("${t}_fuzzer")
done
VANTORA_BUILD_TARGETS="${names[*]}" "$top/scripts/build.sh" "$build" \
    -DCMAKE_CXX_COMPILER=clang++ -DVANTORA_FUZZ=ON -DVANTORA_BUILD_TESTS=OFF

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
mkdir -p "$build/findings"
status=0
for t in "${targets[@]}"; do
    mkdir -p "$build/corpus/$t"
    echo "fuzz: $t for ${seconds}s"
    if ! "$build/fuzz/${t}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$build/findings/$t-" -print_final_stats=1 \
        "$build/corpus/$t" "$top/fuzz/corpus/$t" >"$build/findings/$t.log" 2>&1; then
        echo "fuzz: $t found a fault; see $build/findings/$t.log" >&2
        tail -n 40 "$build/findings/$t.log" >&2
        status=1
    else
        grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$build/findings/$t.log" | tail -n 1 || true
    fi
done
exit $status
