#!/usr/bin/env bash
# Enter on an error box closes that box and nothing else happens: switching
# the tips off fails (a folder holds the parked name), and Enter on the
# "Erreur" box must not press the tip window's OK again.
source "$(dirname "$0")/../lib.sh"
start mkdir TIPSOFDAY.Qel
tip="$(window 'Le truc du jour')" || fail "no tip window"
focus "$tip"
xdotool key alt+a sleep 0.3 key Return
box="$(window 'Erreur')" || fail "no error box"
shot
focus "$box"
taken "$box" key Return || fail "the box never took Enter"
settle
gone 'Erreur' || fail "Enter left an error box up"
gone 'Le truc du jour' || fail "the tip window stays"
window 'Lumivex v2.2' >/dev/null || fail "the main window went"
alive || fail "the program died"
stop
