#!/usr/bin/env bash
# Inside the virtual X server: the window manager first, then every check.
set -u
run_dir="$1"
shots="$2"
here="$(cd "$(dirname "$0")" && pwd)"

openbox >/dev/null 2>&1 & wm=$!
for _ in $(seq 1 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done

status=0
for check in "$here"/checks/*.sh; do
  if bash "$check" "$run_dir" "$shots"; then
    echo "desktop: $(basename "$check" .sh): ok"
  else
    status=1
  fi
done
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit $status
