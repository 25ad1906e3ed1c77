#!/usr/bin/env bash
# A press on "Mètres" before any measurement raises the warning box, which
# takes the release: once the box is closed, "Mètres" is drawn up, its disc
# just like the untouched "Kilomètres" one below it (the discs alone, left of
# the focus frame around the caption).
source "$(dirname "$0")/../lib.sh"
start_at_main
focus "$main"
xdotool key ctrl+d
eclairs="$(window 'Expérience des éclairs...')" || fail "Ctrl+D opened no lightning window"
xdotool mousemove --window "$eclairs" 150 152 mousedown 1
box="$(window 'Attention')" || fail "the press on Mètres raised no warning"
xdotool mouseup 1
focus "$box"
taken "$box" key Return || fail "the box never took Enter"
gone 'Attention' || fail "Enter left the box up"
xdotool mousemove --window "$eclairs" 250 30
settle
shot
alive || fail "the program died"
disc() { import -window "$eclairs" png:- | convert - -crop "13x17+136+$1" +repage "$work/disc$1.png"; }
disc 144
disc 160
differing="$(compare -metric AE "$work/disc144.png" "$work/disc160.png" null: 2>&1)"
[ "$differing" = 0 ] || fail "Mètres is still drawn pressed ($differing pixels differ from Kilomètres)"
stop
