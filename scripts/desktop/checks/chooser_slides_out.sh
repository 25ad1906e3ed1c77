#!/usr/bin/env bash
# The chooser's lightning button slides it down off the screen before the
# lightning experiment opens: under a window manager the user sees it move,
# at ten places or more.
source "$(dirname "$0")/../lib.sh"
start_at_main
open_chooser
read -r _ top _ _ < <(rect "$choix")
listen "$choix"
# The first picture button of the chooser's frame.
xdotool mousemove --window "$choix" 60 60 click 1
window 'Expérience des éclairs...' >/dev/null || fail "the lightning experiment did not open"
gone 'Choix' || fail "the chooser stays"
read -r _ _ _ places < <(heard "$top")
[ "$places" -ge 10 ] || fail "the slide was seen at $places places only"
alive || fail "the program died"
stop
