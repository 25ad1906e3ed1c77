#!/usr/bin/env bash
# The explanation opened by the lab locks the lab. Minimised, it comes back
# with the main window's Ctrl+E, and its OK then gives the lab back.
source "$(dirname "$0")/../lib.sh"
start_at_main
open_lab
open_explanation
xdotool windowminimize "$explanation"
# A window manager that keeps a window belonging to another from being
# minimised alone (metacity) minimises it with the lab it belongs to.
settle
if xdotool search --onlyvisible --name '^Explication brève$' >/dev/null 2>&1; then
  xdotool windowminimize "$lab"
fi
gone 'Explication brève' || fail "the explanation would not minimise"
focus "$main"
xdotool key ctrl+e
window 'Explication brève' >/dev/null || fail "Ctrl+E left the explanation minimised"
shot
focus "$explanation"
xdotool key Return
gone 'Explication brève' || fail "Enter left the explanation up"
focus "$lab"
xdotool key alt+e
window 'Explication brève' >/dev/null || fail "the lab stays locked"
alive || fail "the program died"
stop
