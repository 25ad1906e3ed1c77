#!/usr/bin/env bash
# Started with no display at all: one French line, status 1, no abort.
source "$(dirname "$0")/../lib.sh"
said="$(cd "$run_dir" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ./lumivex 2>&1)"
status=$?
[ "$status" -eq 1 ] || fail "status $status"
[ "$(wc -l <<<"$said")" -eq 1 ] || fail "more than one line: $said"
grep -q "aucun affichage graphique" <<<"$said" || fail "not the French line: $said"
