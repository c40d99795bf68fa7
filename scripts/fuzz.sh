#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for
# FUZZ_SECONDS (60 by default), all at once. Each target starts from its seed corpus
# in fuzz/corpus/ and keeps what it learns in build-fuzz/corpus/, so later runs go on
# from there; an input that breaks a target is saved in build-fuzz/findings/.
# Extra cmake arguments may be given.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$here/build-fuzz
seconds=${FUZZ_SECONDS:-60}
source "$here/scripts/packages.sh"
bash "$here/scripts/install_packages.sh" "${packages[@]}" "${fuzz_packages[@]}"

cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DTESSILOR_FUZZ=ON \
    -DTESSILOR_BUILD_TESTS=OFF -DTESSILOR_BUILD_BENCH=OFF "$@"
cmake --build "$build_dir" --target fuzzers --parallel "$(nproc)"

mkdir -p "$build_dir/findings"
# The settings target writes a file per input: in memory that is thirty times faster.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
targets=(codec settings markup check picture command_line marks)
# The checker starts from the pages its comparison test uses.
seeds_of() {
    if [ "$1" = check ]; then echo "$here/tests/markup/corpus"; else echo "$here/fuzz/corpus/$1"; fi
}
pids=()
for target in "${targets[@]}"; do
    mkdir -p "$build_dir/corpus/$target"
    "$build_dir/fuzz/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$build_dir/findings/$target-" \
        "$build_dir/corpus/$target" "$(seeds_of "$target")" \
        > "$build_dir/$target.log" 2>&1 &
    pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
    log=$build_dir/${targets[$i]}.log
    if wait "${pids[$i]}"; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
        echo "${targets[$i]}_fuzzer: $runs Eingaben, $rate je Sekunde"
    else
        tail -n 60 "$log"
        echo "${targets[$i]}_fuzzer hat einen Fehler gefunden: $build_dir/findings/" >&2
        failed=1
    fi
done
exit "$failed"
