#!/usr/bin/env bash
# The chooser's red cross rolls it up towards its title bar: under a window
# manager the user sees it shrink, at ten heights or more, its top edge where
# it was, before the main window comes back.
source "$(dirname "$0")/../lib.sh"
start_at_main
# The main window's chooser button, below its menu bar.
xdotool mousemove --window "$main" 156 48 click 1
choix="$(window 'Choix')" || fail "the main window's button opened no chooser"
settle
read -r _ top _ _ < <(rect "$choix")
# Every geometry the window is given while on screen, as the window system
# tells it: its place in the manager's frame, and the manager's own word on
# where it is on the screen ("synthetic YES").
heard="$(mktemp)"
stdbuf -oL xev -id "$choix" -event structure >"$heard" 2>/dev/null &
listener=$!
settle
# The pointer over the cross lights it; the click on it rolls the chooser up.
xdotool mousemove --window "$choix" 95 185 sleep 0.2 mousemove --window "$choix" 100 188 sleep 0.2 click 1
gone 'Choix' || fail "the chooser stays"
window 'Lumivex v2.2' >/dev/null || fail "the main window did not come back"
kill "$listener" 2>/dev/null
wait "$listener" 2>/dev/null
read -r heights places tops < <(awk -v top="$top" '
  /^UnmapNotify/ {exit}
  /^ConfigureNotify/ {synthetic = / synthetic YES/; getline
    match($0, /\(-?[0-9]+,-?[0-9]+\)/); at = substr($0, RSTART + 1, RLENGTH - 2)
    match($0, /height [0-9]+/); seen[substr($0, RSTART + 7, RLENGTH - 7)] = 1
    if (synthetic) { split(at, xy, ","); if (xy[2] != top) moved = 1 } else places[at] = 1 }
  END {for (h in seen) n++; for (a in places) m++; print n + 0, m + 0, moved + 0}' "$heard")
rm -f "$heard"
[ "$heights" -ge 10 ] || fail "the roll-up was seen at $heights heights only"
[ "$places" -le 1 ] && [ "$tops" -eq 0 ] || fail "the top edge moved during the roll-up"
alive || fail "the program died"
stop
