#!/usr/bin/env bash
# The wheel over the distance box, which has not the keyboard (the medium box
# has it at opening), picks nothing, so no "Erreur" box for a missing medium;
# once the distance box has the keyboard, the wheel picks as it always did.
source "$(dirname "$0")/../lib.sh"
start_at_main
open_infos
focus "$infos"
# Each notch taken before the next: a box the first one raised would take the
# second, and its window would never take it.
xdotool mousemove --window "$infos" 72 242
taken "$infos" click 5 && taken "$infos" click 5
took=$?
settle
alive || fail "the program died"
if showing 'Erreur'; then
  shot
  fail "the wheel over the unfocused distance box picked a distance"
fi
((took == 0)) || fail "the window never took the wheel"
# Tab from the medium box to the velocity box, then to the distance box.
xdotool key Tab Tab
settle
xdotool mousemove --window "$infos" 72 242 click 5
box="$(window 'Erreur')" || fail "the wheel over the focused distance box picked nothing"
shot
focus "$box"
xdotool key Return
gone 'Erreur' || fail "Enter left the box up"
alive || fail "the program died"
stop
