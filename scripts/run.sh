#!/usr/bin/env bash
# Builds Lumivex and starts it from its run directory, as it expects.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMIVEX_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)"
cd build/run
exec ./lumivex
