#!/usr/bin/env bash
# Builds Lumivex and starts it from its run directory, as it expects. With
# nothing to show its windows on, or a build/ it cannot write, it says so at
# once, before it installs or builds anything. Run with sudo, it installs the
# packages as root and builds and runs as the checkout's owner.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/run/owner.sh
source scripts/run/display.sh

if what="$(display_failure)"; then
  echo "Lumivex ne peut pas démarrer : $what. Rien n'a été installé ni compilé." >&2
  exit 1
fi
if first="$(unwritable_build)"; then
  echo "Lumivex ne peut pas être compilé : vous ne pouvez pas écrire dans le dossier build/ (« $first »" \
    "appartient à $(stat -c %U "$first")), laissé sans doute par un lancement en tant que root. Supprimez-le" \
    "avec « sudo rm -rf build » puis relancez scripts/run.sh. Rien n'a été installé ni compilé." >&2
  exit 1
fi

bash scripts/setup.sh run
"${as_owner[@]}" cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMIVEX_TESTS=OFF >/dev/null
"${as_owner[@]}" cmake --build build -j"$(nproc)"
cd build/run
exec "${as_owner[@]}" ./lumivex
