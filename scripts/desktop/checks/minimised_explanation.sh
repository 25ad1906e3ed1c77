#!/usr/bin/env bash
# The explanation opened by the lab locks the lab. Minimised, it comes back
# with the main window's Ctrl+E, and its OK then gives the lab back.
source "$(dirname "$0")/../lib.sh"
start_at_main
open_lab
focus "$lab"
xdotool key alt+e
explanation="$(window 'Explication brève')" || fail "the lab's Alt+E opened no explanation"
xdotool windowminimize --sync "$explanation"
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
