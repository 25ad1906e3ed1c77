#!/usr/bin/env bash
# Each of the chooser's four picture buttons slides it off in its own
# direction before its window opens: under a window manager the user sees it
# move its own way, at ten places or more, also where the manager keeps it
# from leaving the screen, and the window opens without the program freezing
# at the edge. How long each launch took, from the click to the window shown,
# is written out (not judged: the figures depend on the machine).
source "$(dirname "$0")/../lib.sh"

# launch NAME X Y AXIS SIGN TITLE: the button at X Y of the chooser's client
# area moves it along AXIS (x or y) in the direction SIGN (1 or -1).
launch() {
  local button="$1" bx="$2" by="$3" axis="$4" sign="$5" title="$6" x y from t0 t1 places
  start_at_main
  open_chooser
  read -r x y _ _ < <(rect "$choix")
  from="$y"
  [ "$axis" = x ] && from="$x"
  listen "$choix"
  t0="$(date +%s%N)"
  xdotool mousemove --window "$choix" "$bx" "$by" click 1
  for _ in $(seq 1 1000); do
    showing "$title" && break
    sleep 0.005
  done
  t1="$(date +%s%N)"
  window "$title" >/dev/null || fail "$button opened no \"$title\""
  gone 'Choix' || fail "the chooser stays after $button"
  places="$(travelled "$axis" "$sign" "$from")"
  [ "$places" -ge 10 ] || fail "$button: the chooser was seen at $places places its own way only"
  alive || fail "the program died after $button"
  echo "desktop: $DESKTOP_WM: chooser $button: $(((t1 - t0) / 1000000)) ms from the click to \"$title\", seen at $places places"
  stop
}

launch Command1 60 60 y 1 'Expérience des éclairs...'
launch Command3 60 120 x 1 'Plus rapide que son ombre...'
launch Command4 172 60 x -1 'Conversion sidérale'
launch Command5 172 120 y -1 'Compte à rebours'
