#!/usr/bin/env bash
# On a 640 x 480 screen the help viewer fits, frame and all, and its
# "Fermer" button, at the bottom right, closes it.
if [ -z "${SMALL_SCREEN:-}" ]; then
  exec env SMALL_SCREEN=1 xvfb-run -a -s "-screen 0 640x480x24" bash "$0" "$@"
fi
source "$(dirname "$0")/../lib.sh"
start_window_manager "$DESKTOP_WM" || fail "no window manager on the small screen"
(cd "$run_dir" && exec ./lumivex-help LORENTZ.hlp >/dev/null 2>&1) &
pid=$!
viewer="$(window 'Aide de Lumivex')" || fail "no help viewer"
settle
read -r x y w h < <(rect "$viewer")
read -r left right top bottom < <(xprop -id "$viewer" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)
shot
((x - ${left:-0} >= 0 && y - ${top:-0} >= 0 && x + w + ${right:-0} <= 640 && y + h + ${bottom:-0} <= 480)) ||
  fail "the viewer is at $x,$y, ${w}x$h, frame $left $right $top $bottom: not within the screen"
# "Fermer": 88 pixels wide at least, 8 from the window's right and bottom edges.
xdotool mousemove --window "$viewer" $((w - 40)) $((h - 18)) click 1
gone 'Aide de Lumivex' || fail "the viewer's Fermer could not be clicked"
stop
stop_window_manager
