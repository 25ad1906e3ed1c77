# What every check needs: its own program in a fresh copy of the run
# directory, windows found by their exact titles, a picture of the screen.
set -u
run_dir="$1"
shots="$2"
name="$(basename "$0" .sh)"
work=""
pid=""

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
  echo "desktop: $name: $*"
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
# not happen is looked for once this has passed.
settle() { sleep 0.5; }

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

# The velocity-by-medium window from the main window's menu; its id in $infos.
open_infos() {
  focus "$main"
  xdotool key alt+f
  sleep 0.3
  xdotool key i
  infos="$(window 'Informations sur la lumière')" || fail "the menu opened no velocity window"
}

# ink ID X Y W H: how many dark pixels (text, lines) the window shows in that
# rectangle of its client area.
ink() {
  import -window "$1" png:- 2>/dev/null | convert - -crop "$4x$5+$2+$3" +repage -colorspace Gray \
    -threshold 50% -format '%[fx:round(w*h*(1-mean))]' info:
}
