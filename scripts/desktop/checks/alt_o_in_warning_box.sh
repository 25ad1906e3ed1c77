#!/usr/bin/env bash
# The lab's warning box takes Alt+O for itself: the lab's own "&OK" does not
# run under it, nothing unloads, and Enter then closes the box.
source "$(dirname "$0")/../lib.sh"
start_at_main
open_lab
# The upper "Donne ..." with the velocity box empty.
xdotool mousemove --window "$lab" 192 180 click 1
box="$(window 'Attention')" || fail "no warning box"
focus "$box"
# Alt, then O, each taken before the next: a box that went at Alt+O, or a lab
# that ran its OK, shows it once the O is taken.
taken "$box" keydown alt && taken "$box" key o || { xdotool keyup alt; fail "the box never took Alt+O"; }
xdotool keyup alt
settle
alive || fail "the program died"
shot
window 'Attention' >/dev/null || fail "Alt+O closed the box"
window 'Théorie de Lorentz' >/dev/null || fail "the lab went under the box"
xdotool key Return
gone 'Attention' || fail "Enter left the box up"
window 'Théorie de Lorentz' >/dev/null || fail "the lab went with the box"
alive || fail "the program died"
stop
