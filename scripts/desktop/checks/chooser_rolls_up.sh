#!/usr/bin/env bash
# The chooser's red cross rolls it up towards its title bar: under a window
# manager the user sees it shrink, at ten heights or more, its top edge where
# it was, before the main window comes back.
source "$(dirname "$0")/../lib.sh"
start_at_main
open_chooser
read -r _ top _ _ < <(rect "$choix")
listen "$choix"
# The pointer over the cross lights it; the click on it rolls the chooser up.
xdotool mousemove --window "$choix" 95 185 sleep 0.2 mousemove --window "$choix" 100 188 sleep 0.2 click 1
gone 'Choix' || fail "the chooser stays"
window 'Lumivex v2.2' >/dev/null || fail "the main window did not come back"
read -r heights places moved _ < <(heard "$top")
[ "$heights" -ge 10 ] || fail "the roll-up was seen at $heights heights only"
[ "$places" -le 1 ] && [ "$moved" -eq 0 ] || fail "the top edge moved during the roll-up"
alive || fail "the program died"
echo "desktop: $DESKTOP_WM: chooser roll-up: seen at $heights heights"
stop
