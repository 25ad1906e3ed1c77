#!/usr/bin/env bash
# Builds Lumivex twice (plain, and with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test in both builds, then the
# real program under a virtual X server, alone and under a window manager,
# and on a Wayland compositor.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/real_settings.sh
settings_before="$(real_settings)"
bash scripts/setup.sh test
jobs="$(nproc)"
status=0
for variant in plain sanitized; do
  dir="build-test-$variant"
  flag=OFF
  [ "$variant" = sanitized ] && flag=ON
  echo "=== $variant build"
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DLUMIVEX_SANITIZE=$flag -DLUMIVEX_WERROR=ON >/dev/null
  cmake --build "$dir" -j"$jobs"
  echo "=== $variant tests"
  (cd "$dir" && ctest --output-on-failure -j"$jobs") || status=1
done

echo "=== the number readers and the line reader under libFuzzer"
bash scripts/fuzz.sh 300000 || status=1

echo "=== the real program under a virtual X server"
bash scripts/smoke.sh build-test-plain/run build-test-plain/smoke || status=1

echo "=== the real program under a window manager"
bash scripts/desktop.sh build-test-plain/run build-test-plain/desktop || status=1

echo "=== the real program on a Wayland compositor"
bash scripts/wayland.sh build-test-plain/run build-test-plain/wayland || status=1

settings_kept "$settings_before" test.sh || status=1
exit $status
