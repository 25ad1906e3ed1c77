#!/usr/bin/env bash
# A combo box completes nothing: "10" typed in the distance box stays "10",
# so the medium picked next finds no distance and the time stays empty.
source "$(dirname "$0")/../lib.sh"
start_at_main
open_infos
# The distance box's text field, then the medium box by Tab (it follows the
# distance box round the tab order), and the first medium by the arrow key.
xdotool mousemove --window "$infos" 40 242 click 1
xdotool key ctrl+a
keys_taken "$infos" 1 0 Tab Down
took=$?
settle
shot
alive || fail "the program died"
showing 'Erreur' && fail "typing raised the error box"
((took == 0)) || fail "the window never took the keys"
# The time label (inside its border) shows nothing.
dark="$(ink "$infos" 146 234 67 13)"
[ "$dark" = 0 ] || fail "the time label shows a time ($dark dark pixels): the typed distance was completed"
stop
