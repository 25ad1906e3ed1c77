#!/usr/bin/env bash
# A long endurance run under AddressSanitizer and UndefinedBehaviorSanitizer
# with leak detection: each seed is one random session of the real windows,
# the seeds run side by side.
#
#   bash scripts/endurance.sh [EVENTS_PER_SEED] [SEED...]
#
# ENDURANCE_FLAGS passes more options to each run (e.g. --leave-boxes).
set -uo pipefail
cd "$(dirname "$0")/.." || exit 2
events="${1:-50000}"
shift || true
seeds=("$@")
((${#seeds[@]})) || seeds=(101 102 103 104 105 106 107 108 109 110)
for n in "$events" "${seeds[@]}"; do
  [[ "$n" =~ ^[0-9]+$ ]] || { echo "endurance: not a number: $n" >&2; exit 2; }
done
flags=()
read -r -a flags <<<"${ENDURANCE_FLAGS-}"
dir=build-test-sanitized
bash scripts/setup.sh test
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DLUMIVEX_SANITIZE=ON >/dev/null
cmake --build "$dir" -j"$(nproc)" --target endurance >/dev/null || exit 1
logs="$(mktemp -d)"
export QT_QPA_PLATFORM=offscreen LC_ALL="${LC_ALL:-fr_FR.UTF-8}"
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
run_seed() {
  "$dir/tests/endurance/endurance" --seed "$1" --events "$events" \
    --run-dir "$PWD/$dir/run" --tip-file "$PWD/resources/data/TIPOFDAY.Qel" "${flags[@]}" >"$logs/$1.log" 2>&1
  echo $? >"$logs/$1.rc"
}
# Four seeds at a time.
running=0
for s in "${seeds[@]}"; do
  if ((running >= 4)); then
    wait -n
    running=$((running - 1))
  fi
  run_seed "$s" &
  running=$((running + 1))
done
wait
failed=0
for s in "${seeds[@]}"; do
  rc="$(cat "$logs/$s.rc")"
  if [ "$rc" != 0 ]; then
    failed=$((failed + 1))
    echo "=== seed $s failed (status $rc):"
    grep -v "^This plugin does not support" "$logs/$s.log" | tail -60
  else
    grep "^endurance: seed" "$logs/$s.log"
  fi
done
echo "endurance: ${#seeds[@]} seeds of $events events, $failed failed (logs in $logs)"
[ "$failed" -eq 0 ]
