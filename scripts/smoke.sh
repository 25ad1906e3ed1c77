#!/usr/bin/env bash
# Starts the real program under a virtual X server: the tip of the day and the
# main window must come up with their captions, and the program must end when
# the user closes the tip (Esc) and presses Enter on the main window.
set -uo pipefail
run_dir="$(cd "${1:?run directory}" && pwd)"
shots="${2:-$run_dir/../smoke}"
# Absolute: the inner part works from a copy of the run directory.
shots="$(mkdir -p "$shots" && cd "$shots" && pwd)" || exit 1
export LC_ALL=fr_FR.UTF-8

xvfb-run -a -s "-screen 0 1024x768x24" bash "$(dirname "$0")/smoke_inner.sh" "$run_dir" "$shots"
