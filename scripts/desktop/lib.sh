# What every check needs: its own program in a fresh copy of the run
# directory and a settings folder of its own, windows found by their exact
# titles, a picture of the screen, and the window manager the session runs
# ($DESKTOP_WM).
set -u
run_dir="$1"
shots="$2"
name="$(basename "$0" .sh)"
work=""
pid=""
# The program's settings go to a fresh folder of this check's own beside its
# pictures, never to the user's: the tip window's tick box writes them.
# Checks that set the settings' scene themselves point elsewhere after this.
export XDG_CONFIG_HOME="$shots/settings/$name"
rm -rf "$XDG_CONFIG_HOME"
mkdir -p "$XDG_CONFIG_HOME"

stop() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  fi
  [ -n "$work" ] && rm -rf "$work"
  pid=""
  work=""
}

fail() {
  echo "desktop: ${DESKTOP_WM:-}: $name: $*"
  import -window root "$shots/$name-failed.png" 2>/dev/null
  stop
  exit 1
}

# start [command...]: the command runs in the copy first, to set the scene.
start() {
  work="$(mktemp -d)"
  cp -a "$run_dir"/. "$work"/
  if (($#)); then
    (cd "$work" && "$@") || fail "the scene could not be set"
  fi
  (cd "$work" && exec ./lumivex >/dev/null 2>&1) &
  pid=$!
  program=$pid
}

# start_copies N [command...]: N copies of the program sharing one fresh
# copy of the run directory ($work), their processes in $copies; the
# command runs in the copy first, to set the scene.
copies=()
start_copies() {
  local n="$1" i
  shift
  work="$(mktemp -d)"
  cp -a "$run_dir"/. "$work"/
  if (($#)); then
    (cd "$work" && "$@") || fail "the scene could not be set"
  fi
  for ((i = 0; i < n; i++)); do
    (cd "$work" && exec ./lumivex >/dev/null 2>&1) &
    copies+=($!)
  done
}

# stop_copies: ends the copies, those stopped too, and the folder goes.
stop_copies() {
  if ((${#copies[@]})); then
    kill "${copies[@]}" 2>/dev/null
    kill -CONT "${copies[@]}" 2>/dev/null
    wait "${copies[@]}" 2>/dev/null
  fi
  copies=()
  stop
}

# window_of PID TITLE: the id of that copy's window on screen with exactly
# this title.
window_of() {
  local id
  for _ in $(seq 1 200); do
    id="$(xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null | head -n 1)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# window TITLE: the id of the window on screen with exactly this title.
window() {
  local id
  for _ in $(seq 1 100); do
    id="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)"
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# gone TITLE: no window with this title on screen any more.
gone() {
  for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# The desktop's answer to a key or a click comes when it comes; what must
# not happen is looked for once this has passed, and once the program has
# taken the input (taken below).
settle() { sleep 0.5; }

# user_time ID...: the times of the last key or button press the program took
# in each window, as Qt writes them for the window manager as it reads the
# press (on a window of their own where the manager asks for that).
user_time() {
  local id where
  for id in "$@"; do
    where="$(xprop -id "$id" _NET_WM_USER_TIME_WINDOW 2>/dev/null | sed -n 's/.*# //p')"
    xprop -id "${where:-$id}" _NET_WM_USER_TIME 2>/dev/null | sed -n 's/.* = //p'
  done
}

# taken "ID..." XDOTOOL-ARGUMENTS: sends one key or button press, as xdotool
# is told, and waits until the program has taken it in one of the windows
# ID (or the window went). The X server and the program take events in
# order, so every input sent before it has been taken too: a slow program
# is waited for instead of passing a check that something did not happen.
taken() {
  local ids before
  read -ra ids <<<"$1"
  shift
  before="$(user_time "${ids[@]}")"
  xdotool "$@"
  for _ in $(seq 1 100); do
    [ "$(user_time "${ids[@]}")" != "$before" ] && return 0
    sleep 0.1
  done
  return 1
}

# keys_taken ID KEY...: each key pressed in turn, each taken before the next.
keys_taken() {
  local id="$1" k
  shift
  for k in "$@"; do
    taken "$id" key "$k" || return 1
  done
}

alive() { kill -0 "$pid" 2>/dev/null; }

focus() { xdotool windowactivate --sync "$1" 2>/dev/null; }

# origin ID: "x y" of the window's top-left corner, its frame included.
origin() {
  local info x y left top
  info="$(xwininfo -id "$1")"
  x="$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")"
  y="$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")"
  read -r left _ top _ < <(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
  echo "$((x - ${left:-0})) $((y - ${top:-0}))"
}

shot() { import -window root "$shots/$name.png" 2>/dev/null; }

# The main window alone, the tip file taken away; its id in $main.
start_at_main() {
  start rm -f TIPOFDAY.Qel
  main="$(window 'Lumivex v2.2')" || fail "no main window"
}

# The lab from the main window's Ctrl+A; its id in $lab.
open_lab() {
  focus "$main"
  xdotool key ctrl+a
  lab="$(window 'Théorie de Lorentz')" || fail "Ctrl+A opened no lab"
}

# showing TITLE: a window with exactly this title is on screen now.
showing() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

# open_menu KEY: the key that opens one of the program's menus, then a wait
# until the menu is on screen, so that the keys that follow reach it however
# slow the program is ($program: its process, which start sets).
open_menu() {
  local before
  before="$(shown_windows)"
  xdotool key "$1"
  for _ in $(seq 1 100); do
    [ "$(shown_windows)" -gt "$before" ] && return 0
    sleep 0.1
  done
  return 1
}
shown_windows() { xdotool search --onlyvisible --pid "$program" 2>/dev/null | wc -l; }

# The velocity-by-medium window from the main window's menu; its id in $infos.
open_infos() {
  focus "$main"
  open_menu alt+f
  xdotool key i
  infos="$(window 'Informations sur la lumière')" || fail "the menu opened no velocity window"
}

# ink ID X Y W H: how many dark pixels (text, lines) the window shows in that
# rectangle of its client area.
ink() {
  import -window "$1" png:- 2>/dev/null | convert - -crop "$4x$5+$2+$3" +repage -colorspace Gray \
    -threshold 50% -format '%[fx:round(w*h*(1-mean))]' info:
}

# The explanation from the lab's Alt+E, which locks the lab; its id in $explanation.
open_explanation() {
  focus "$lab"
  xdotool key alt+e
  explanation="$(window 'Explication brève')" || fail "the lab's Alt+E opened no explanation"
}

# The path map from the main window's menu, then the preview from the map's
# button, which locks the map; their ids in $map and $preview.
open_preview() {
  focus "$main"
  open_menu alt+e
  xdotool key t
  map="$(window "Trajectoire de l'éclipse du 11/08/1999")" || fail "the menu opened no path map"
  # The map's buttons: the preview, then the safe-viewing advice, in pixels of its client area.
  xdotool mousemove --window "$map" 554 410 click 1
  preview="$(window "Apercu de l'éclipse")" || fail "the map's button opened no preview"
}

# start_window_manager NAME: runs it on $DISPLAY, its pid in $wm_pid, and
# waits until it manages the screen. What it says goes beside the pictures.
start_window_manager() {
  local said="$shots/window-manager.log"
  echo "== $1 on $DISPLAY" >>"$said"
  case "$1" in
    metacity) metacity --sm-disable >>"$said" 2>&1 & wm_pid=$! ;;
    *) "$1" >>"$said" 2>&1 & wm_pid=$! ;;
  esac
  for _ in $(seq 1 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    sleep 0.1
  done
  return 1
}

stop_window_manager() {
  kill "$wm_pid" 2>/dev/null
  wait "$wm_pid" 2>/dev/null
}

# The chooser from the main window's button, below its menu bar; its id in $choix.
open_chooser() {
  xdotool mousemove --window "$main" 156 48 click 1
  choix="$(window 'Choix')" || fail "the main window's button opened no chooser"
  settle
}

# listen ID: from now on, every geometry the window system gives window ID
# while it is on screen, as it tells it: its place in the manager's frame,
# and the manager's own word on where it is on the screen ("synthetic YES").
listen() {
  heard="$(mktemp)"
  stdbuf -oL xev -id "$1" -event structure >"$heard" 2>/dev/null &
  listener=$!
  settle
}

# heard TOP: stops listening and prints what was heard before the window
# went: "heights places moved positions", the number of heights it was
# given, of places in its frame, whether the screen's word put its top edge
# anywhere but at TOP (1) or not (0), and the number of places on the screen.
heard() {
  kill "$listener" 2>/dev/null
  wait "$listener" 2>/dev/null
  awk -v top="$1" '
    /^UnmapNotify/ {exit}
    /^ConfigureNotify/ {synthetic = / synthetic YES/; getline
      match($0, /\(-?[0-9]+,-?[0-9]+\)/); at = substr($0, RSTART + 1, RLENGTH - 2)
      match($0, /height [0-9]+/); heights[substr($0, RSTART + 7, RLENGTH - 7)] = 1
      if (synthetic) { screen[at] = 1; split(at, xy, ","); if (xy[2] != top) moved = 1 } else frame[at] = 1 }
    END {for (h in heights) n++; for (a in frame) m++; for (a in screen) k++; print n + 0, m + 0, moved + 0, k + 0}' "$heard"
  rm -f "$heard"
}

# travelled AXIS SIGN FROM: stops listening and prints how many places on the
# screen the window manager gave the window before it went, each further
# along AXIS (x or y) in the direction SIGN (1 or -1) than FROM and than the
# place before; none once a place went the other way.
travelled() {
  kill "$listener" 2>/dev/null
  wait "$listener" 2>/dev/null
  awk -v axis="$1" -v sign="$2" -v from="$3" '
    /^UnmapNotify/ {exit}
    /^ConfigureNotify/ && / synthetic YES/ {getline
      match($0, /\(-?[0-9]+,-?[0-9]+\)/); split(substr($0, RSTART + 1, RLENGTH - 2), xy, ",")
      at = (axis == "x" ? xy[1] : xy[2]) + 0
      if (at == from) next
      if ((at - from) * sign < 0) {wrong = 1; exit}
      n++; from = at}
    END {print wrong ? 0 : n + 0}' "$heard"
  rm -f "$heard"
}

# hex ID: the window id as the window manager's lists write it.
hex() { printf '0x%x' "$1"; }

# above A B: window A is stacked over window B.
above() {
  local order
  order="$(xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# //p' | tr -d ' ' | tr ',' '\n')"
  local a b
  a="$(grep -nx "$(hex "$1")" <<<"$order" | cut -d: -f1)"
  b="$(grep -nx "$(hex "$2")" <<<"$order" | cut -d: -f1)"
  [ -n "$a" ] && [ -n "$b" ] && [ "$a" -gt "$b" ]
}

# keyboard: the id of the window with the keyboard focus.
keyboard() { xdotool getwindowfocus 2>/dev/null; }

# has_keyboard ID: the window gets the keyboard within a bounded wait.
has_keyboard() {
  for _ in $(seq 1 30); do
    [ "$(keyboard)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# rect ID: "x y width height" of the window on the screen, its frame excluded.
rect() {
  local info
  info="$(xwininfo -id "$1")"
  awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2}
       END {print x, y, w, h}' <<<"$info"
}

# uncovered ID OVER: "x y" of a point of window ID, in its own pixels, that
# window OVER (frame and all) does not cover.
uncovered() {
  local x y w h ox oy ow oh left right top bottom px py
  read -r x y w h < <(rect "$1")
  read -r ox oy ow oh < <(rect "$2")
  read -r left right top bottom < <(xprop -id "$2" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
  ox=$((ox - ${left:-0})); oy=$((oy - ${top:-0})); ow=$((ow + ${left:-0} + ${right:-0})); oh=$((oh + ${top:-0} + ${bottom:-0}))
  for p in "5 5" "$((w - 5)) 5" "5 $((h - 5))" "$((w - 5)) $((h - 5))"; do
    read -r px py <<<"$p"
    if ((x + px < ox || x + px >= ox + ow || y + py < oy || y + py >= oy + oh)); then
      echo "$px $py"
      return 0
    fi
  done
  return 1
}
