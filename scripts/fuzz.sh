#!/usr/bin/env bash
# Fuzzes the number readers and writers and the Windows-1252 line reader with
# libFuzzer (clang, with AddressSanitizer and UndefinedBehaviorSanitizer), on a
# French system unless LC_ALL says otherwise.
#
#   bash scripts/fuzz.sh [RUNS]
#
# A failure leaves its input as crash-* in build-fuzz/; replay it with
#   build-fuzz/fuzz_readers_libfuzzer build-fuzz/crash-...
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-200000}"
bash scripts/setup.sh test
out=build-fuzz
mkdir -p "$out/corpus"
sources=(tests/fuzz/libfuzzer_entry.cpp tests/fuzz/readers_target.cpp runtime/convert.cpp runtime/cp1252.cpp)
# shellcheck disable=SC2046
clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -I. $(pkg-config --cflags Qt6Core) "${sources[@]}" $(pkg-config --libs Qt6Core) \
  -o "$out/fuzz_readers_libfuzzer"
cd "$out"
status=0
LC_ALL="${LC_ALL:-fr_FR.UTF-8}" ASAN_OPTIONS=detect_leaks=1 ./fuzz_readers_libfuzzer -runs="$runs" -max_len=64 -timeout=10 \
  -print_final_stats=1 corpus >fuzz.log 2>&1 || status=$?
grep -E "^(Done|stat::number_of_executed_units|SUMMARY|fuzz:)|ERROR|crash-" fuzz.log || true
[ "$status" -eq 0 ] || tail -40 fuzz.log
exit "$status"
