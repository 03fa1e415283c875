#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each one for a
# bounded time, starting from its committed seeds (fuzz/corpus/<target>/),
# under the locale of the program's users. A target fails on the first input
# that breaks a property or trips a sanitizer; that input is kept in
# build-fuzz/artifacts/ and replays with `build-fuzz/fuzz/<target> <file>`.
# Each target is one process on one core, so as many run at a time as the
# machine has cores: every target still gets its whole time.
#   fuzz.sh [seconds per target]     default 60 (or $FUZZ_SECONDS)
#   FUZZ_JOBS=n fuzz.sh              n targets at a time (default: the cores)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-${FUZZ_SECONDS:-60}}
jobs=${FUZZ_JOBS:-$(nproc)}

bash scripts/install-dependencies.sh --tests
cmake --preset fuzz
cmake --build --preset fuzz

export LANG=it_IT.UTF-8 LC_ALL=it_IT.UTF-8
export ASAN_OPTIONS=detect_leaks=1:handle_abort=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Inputs up to a little more than what each target reads: a whole project
# record is 62681 bytes, a staff record 4043.
max_len_of() {
    case "$1" in
        fuzz_projectrecord) echo 65536 ;;
        fuzz_staffrecord | fuzz_spreadsheet | fuzz_rtfsheet) echo 8192 ;;
        *) echo 512 ;;
    esac
}

mkdir -p build-fuzz/artifacts build-fuzz/logs

# Runs one target; its exit status goes to build-fuzz/logs/<target>.status.
fuzz_target() {
    local target=$1
    local corpus=build-fuzz/corpus/$target   # new inputs go here, the seeds stay as committed
    local log=build-fuzz/logs/$target.log
    mkdir -p "$corpus"
    local status=0
    "build-fuzz/fuzz/$target" "$corpus" "fuzz/corpus/$target/" \
        -max_total_time="$seconds" -max_len="$(max_len_of "$target")" -timeout=20 -rss_limit_mb=4096 \
        -artifact_prefix="build-fuzz/artifacts/$target-" -print_final_stats=1 >"$log" 2>&1 || status=$?
    echo "$status" >"build-fuzz/logs/$target.status"
}

targets=()
for seeds in fuzz/corpus/*/; do
    targets+=("$(basename "$seeds")")
done
echo "fuzz: ${#targets[@]} targets for $seconds s each, $jobs at a time"
for target in "${targets[@]}"; do
    rm -f "build-fuzz/logs/$target.status"
    while [ "$(jobs -pr | wc -l)" -ge "$jobs" ]; do
        wait -n || true
    done
    fuzz_target "$target" &
done
wait

passed=0
failed=0
for target in "${targets[@]}"; do
    log=build-fuzz/logs/$target.log
    status=$(cat "build-fuzz/logs/$target.status" 2>/dev/null || echo "?")
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" 2>/dev/null || true)
    done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1 \
        | sed -E 's/^#[0-9]+[[:space:]]+DONE[[:space:]]+//; s/[[:space:]]+/ /g' || true)
    if [ "$status" = 0 ]; then
        echo "fuzz $target: clean, ${runs:-?} inputs in ${seconds} s (${done_line})"
        passed=$((passed + 1))
    else
        echo "fuzz $target: FAILED (exit $status), log $log:"
        grep -v -E '^#[0-9]+[[:space:]]' "$log" | tail -n 40
        ls build-fuzz/artifacts/"$target"-* 2>/dev/null || true
        failed=$((failed + 1))
    fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
