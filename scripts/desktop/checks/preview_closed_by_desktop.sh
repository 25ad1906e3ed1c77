#!/usr/bin/env bash
# The preview opened by the path map's button locks the map; closed by the
# desktop (Alt+F4) instead of its "Retour", it must still give the map back.
source "$(dirname "$0")/../lib.sh"
start_at_main
open_preview
focus "$preview"
xdotool key alt+F4
# A window manager that offers no close for a window without a close box
# (metacity) is asked the way a taskbar asks it.
settle
if xdotool search --onlyvisible --name "^Apercu de l'éclipse\$" >/dev/null 2>&1; then
  wmctrl -i -c "$preview"
fi
gone "Apercu de l'éclipse" || fail "Alt+F4 left the preview up"
focus "$map"
xdotool mousemove --window "$map" 506 410 click 1
window 'Regarder sans risque les éclipses' >/dev/null || fail "the path map stays locked"
shot
alive || fail "the program died"
stop
