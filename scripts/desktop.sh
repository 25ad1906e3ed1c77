#!/usr/bin/env bash
# Runs the real program under a virtual X server with real window managers
# (openbox, the window manager of LXDE and LXQt desktops, and metacity,
# GNOME's classic one), for what only a window manager shows: one script per
# behaviour in scripts/desktop/checks/, each with a program of its own, every
# one under each window manager. The screen pictures go to one folder per
# window manager.
set -uo pipefail
run_dir="$(cd "${1:?run directory}" && pwd)"
shots="${2:-$run_dir/../desktop}"
mkdir -p "$shots"
shots="$(cd "$shots" && pwd)"
export LC_ALL=fr_FR.UTF-8
source "$(dirname "$0")/real_settings.sh"
settings_before="$(real_settings)"

status=0
for wm in openbox metacity; do
  xvfb-run -a -s "-screen 0 1024x768x24" bash "$(dirname "$0")/desktop/session.sh" "$run_dir" "$shots/$wm" "$wm" ||
    status=1
done
settings_kept "$settings_before" desktop || status=1
exit $status
