#!/usr/bin/env bash
# Builds Lumivex and starts it from its run directory, as it expects. With
# nothing to show its windows on it says so at once, before it installs or
# builds anything.
set -euo pipefail
cd "$(dirname "$0")/.."

# A display as the program looks for one: a platform the user names, an X
# server, or on a Wayland session the compositor's socket (WAYLAND_DISPLAY,
# "wayland-0" without one, in XDG_RUNTIME_DIR unless it is a path).
socket="${WAYLAND_DISPLAY:-wayland-0}"
[[ "$socket" = /* ]] || [ -z "${XDG_RUNTIME_DIR:-}" ] || socket="$XDG_RUNTIME_DIR/$socket"
wayland_session() { [ "${XDG_SESSION_TYPE:-}" = wayland ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }
if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ] && ! { wayland_session && [ -S "$socket" ]; }; then
  echo "Lumivex ne peut pas démarrer : aucun affichage graphique n'est disponible (la variable DISPLAY est vide" \
    "et aucun compositeur Wayland n'écoute sur le socket « $socket »). Rien n'a été installé ni compilé." >&2
  exit 1
fi

bash scripts/setup.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMIVEX_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)"
cd build/run
exec ./lumivex
