#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each over its seed corpus.
#   fuzz.sh [seconds-per-target] [--keep] [target...]
# The targets are the files fuzz/<target>_fuzzer.cpp (startup, guide, update,
# source, quote, prices, sheets); without names, every one runs. The test
# command runs each for a few seconds; run them longer by hand, e.g.
#   ./scripts/fuzz.sh 600 guide
#   ./scripts/fuzz.sh 3600 --keep startup update
# Inputs found to reach new code collect in <build>/corpus/<target>/. With
# --keep, those that add coverage to the seed corpus are merged into
# fuzz/corpus/<target>/ at the end (libFuzzer's -merge=1, which takes the
# smallest input for each new piece of coverage), so that later runs start
# from there. An input that crashes, hangs or trips a sanitizer is written to
# <build>/findings/, run again alone with full allocation stacks into its log,
# and the script fails.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
build=${VANTORA_FUZZ_BUILD:-$top/build-fuzz}

usage() {
    echo "usage: fuzz.sh [seconds-per-target] [--keep] [target...]" >&2
    exit 2
}

seconds=5
keep=0
targets=()
for arg in "$@"; do
    case $arg in
    --keep) keep=1 ;;
    -*) usage ;;
    *)
        if [[ $arg =~ ^[0-9]+$ ]] && [ ${#targets[@]} -eq 0 ]; then
            seconds=$arg
        else
            targets+=("$arg")
        fi
        ;;
    esac
done
known=()
for source in "$top"/fuzz/*_fuzzer.cpp; do
    name=$(basename "$source")
    known+=("${name%_fuzzer.cpp}")
done
if [ ${#targets[@]} -eq 0 ]; then
    targets=("${known[@]}")
fi
for t in "${targets[@]}"; do
    if [[ " ${known[*]} " != *" $t "* ]]; then
        echo "fuzz: no target \"$t\" (there are: ${known[*]})" >&2
        exit 2
    fi
done

# libFuzzer comes with clang's runtime libraries.
if ! command -v clang++ >/dev/null 2>&1 ||
    ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
    echo "fuzz: clang++ or libFuzzer (libclang-rt-14-dev) is missing; the fuzz targets cannot run." >&2
    exit 2
fi

# Optimised as a release is, with debug information for the reports.
names=()
for t in "${targets[@]}"; do
    names+=("${t}_fuzzer")
done
VANTORA_BUILD_TARGETS="${names[*]}" "$top/scripts/build.sh" "$build" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DVANTORA_FUZZ=ON -DVANTORA_BUILD_TESTS=OFF

# While fuzzing, AddressSanitizer keeps the last 64 MB of freed memory from
# reuse (every use after free within an input and within many inputs after it
# is still found; the default 256 MB only makes each input touch fresh pages)
# and records the allocation stacks of its reports three frames deep (they say
# where, not whether, a fault lies). A finding is run again alone with the
# full stacks.
fuzzing_asan=detect_leaks=1:allocator_may_return_null=1:quarantine_size_mb=64:malloc_context_size=3
full_asan=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
limits=(-timeout=10 -rss_limit_mb=2048)

mkdir -p "$build/findings"
status=0
for t in "${targets[@]}"; do
    fuzzer=$build/fuzz/${t}_fuzzer
    seeds=$top/fuzz/corpus/$t
    found=$build/corpus/$t
    log=$build/findings/$t.log
    mkdir -p "$found" "$seeds"
    echo "fuzz: $t for ${seconds}s"
    touch "$build/findings/.$t-start"
    if ! ASAN_OPTIONS=${ASAN_OPTIONS:-$fuzzing_asan} "$fuzzer" -max_total_time="$seconds" "${limits[@]}" \
        -artifact_prefix="$build/findings/$t-" -print_final_stats=1 "$found" "$seeds" >"$log" 2>&1; then
        echo "fuzz: $t found a fault; see $log" >&2
        tail -n 40 "$log" >&2
        find "$build/findings" -name "$t-*-*" -newer "$build/findings/.$t-start" -type f |
            while read -r finding; do
                echo
                echo "=== $finding run again alone, with full allocation stacks:"
                ASAN_OPTIONS=$full_asan "$fuzzer" "${limits[@]}" "$finding" 2>&1 || true
            done >>"$log"
        status=1
        continue
    fi
    executed=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    peak=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log")
    coverage=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -n 1 || true)
    echo "fuzz: $t ran $executed inputs, $rate a second, $coverage, peak memory $peak MB"

    if [ $keep = 1 ]; then
        before=$(find "$seeds" -type f | wc -l)
        if ! ASAN_OPTIONS=${ASAN_OPTIONS:-$fuzzing_asan} "$fuzzer" -merge=1 "${limits[@]}" \
            -artifact_prefix="$build/findings/$t-" "$seeds" "$found" >"$build/findings/$t-merge.log" 2>&1; then
            echo "fuzz: merging the inputs of $t failed; see $build/findings/$t-merge.log" >&2
            status=1
            continue
        fi
        after=$(find "$seeds" -type f | wc -l)
        echo "fuzz: $t kept $((after - before)) new inputs in fuzz/corpus/$t ($after in all, $(du -sh "$seeds" | cut -f1))"
    fi
done
exit $status
