#!/usr/bin/env bash
# Benchmark, not a test: builds Lumivex (Release) with a bare Qt window from
# this tree as the yardstick and measures, in alternating runs within one loop,
# start to first paint (the main window alone, and with the tip of the day),
# the time each window takes to open against the yardstick's second window,
# and resident memory. Prints min / median / max and the ratios of the
# medians, offscreen and, when Xvfb is installed, under a virtual X server
# (with openbox as window manager when it is installed).
# Usage: bash scripts/bench.sh [rounds]   (default 11)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-11}"
build=build-bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DLUMIVEX_TESTS=OFF -DLUMIVEX_BENCH=ON >/dev/null
if ! log="$(cmake --build "$build" -j4 2>&1)"; then
  echo "$log"; exit 1
fi

# The program runs from a copy of its run directory, with and without its
# tip file, which it looks for beside itself.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for dir in tips no-tips; do
  mkdir -p "$work/$dir"
  cp -a "$build/run/." "$work/$dir/"
  cp "$build/bench/lumivex_bench" "$work/$dir/"
done
rm -f "$work/no-tips/TIPOFDAY.Qel"
# Settings the program may write stay in the copy, never in the user's.
export XDG_CONFIG_HOME="$work/settings"
export LC_ALL=C.UTF-8

runner=("$PWD/$build/bench/bench_runner" "$PWD/$build/bench/bench_reference" "$work/tips" "$work/no-tips" "$rounds")

echo "=== offscreen"
QT_QPA_PLATFORM=offscreen "${runner[@]}"

if command -v xvfb-run >/dev/null; then
  wm=""
  command -v openbox >/dev/null && wm=openbox
  echo "=== Xvfb${wm:+ with $wm}"
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    if [ -n "$1" ]; then "$1" >/dev/null 2>&1 & sleep 1; fi
    shift
    QT_QPA_PLATFORM=xcb "$@"' bench "$wm" "${runner[@]}"
fi
