#!/usr/bin/env bash
# The main window dragged by its title bar: the lab then opens over the main
# window where it is now, 40 twips (3 pixels, rounded) right of and below its
# top-left corner.
source "$(dirname "$0")/../lib.sh"
start_at_main
read -r x y < <(origin "$main")
xdotool mousemove $((x + 100)) $((y + 8)) mousedown 1 sleep 0.2 \
  mousemove $((x + 140)) $((y + 40)) sleep 0.2 mousemove $((x + 250)) $((y + 118)) sleep 0.2 mouseup 1
settle
read -r mx my < <(origin "$main")
[ "$mx $my" = "$((x + 150)) $((y + 110))" ] || fail "the drag did not move the main window ($x $y to $mx $my)"
open_lab
read -r lx ly < <(origin "$lab")
shot
[ "$lx $ly" = "$((mx + 3)) $((my + 3))" ] || fail "the lab is at $lx $ly, not over the main window at $mx $my"
alive || fail "the program died"
stop
