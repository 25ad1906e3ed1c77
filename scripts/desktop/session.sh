#!/usr/bin/env bash
# Inside the virtual X server: the window manager first, then every check.
set -u
run_dir="$1"
shots="$2"
export DESKTOP_WM="$3"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"

mkdir -p "$shots"
start_window_manager "$DESKTOP_WM" || { echo "desktop: $DESKTOP_WM: the window manager did not start"; exit 1; }
status=0
for check in "$here"/checks/*.sh; do
  if bash "$check" "$run_dir" "$shots"; then
    echo "desktop: $DESKTOP_WM: $(basename "$check" .sh): ok"
  else
    echo "desktop: $DESKTOP_WM: $(basename "$check" .sh): FAILED"
    status=1
  fi
done
stop_window_manager
exit $status
