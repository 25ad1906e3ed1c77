#!/usr/bin/env bash
# The preview opened by the path map's button locks the map; closed by the
# desktop (Alt+F4) instead of its "Retour", it must still give the map back.
source "$(dirname "$0")/../lib.sh"
start_at_main
focus "$main"
xdotool key alt+e sleep 0.3 key t
map="$(window "Trajectoire de l'éclipse du 11/08/1999")" || fail "the menu opened no path map"
# The map's buttons: the preview, then the safe-viewing advice, in pixels of its client area.
xdotool mousemove --window "$map" 554 410 click 1
preview="$(window "Apercu de l'éclipse")" || fail "the map's button opened no preview"
focus "$preview"
xdotool key alt+F4
gone "Apercu de l'éclipse" || fail "Alt+F4 left the preview up"
focus "$map"
xdotool mousemove --window "$map" 506 410 click 1
window 'Regarder sans risque les éclipses' >/dev/null || fail "the path map stays locked"
shot
alive || fail "the program died"
stop
