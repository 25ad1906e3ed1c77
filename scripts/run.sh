#!/usr/bin/env bash
# Builds Lumivex and starts it from its run directory, as it expects. With
# nothing to show its windows on it says so at once, before it installs or
# builds anything.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/run/display.sh

if what="$(display_failure)"; then
  echo "Lumivex ne peut pas démarrer : $what. Rien n'a été installé ni compilé." >&2
  exit 1
fi

bash scripts/setup.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMIVEX_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)"
cd build/run
exec ./lumivex
