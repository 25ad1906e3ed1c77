#!/usr/bin/env bash
# Runs the real program on a Wayland compositor (weston, headless, with its X
# compatibility server): on a Wayland session with an X server beside it the
# program goes through X, where its windows are placed where it puts them;
# asked for Wayland, or with no X server, it runs natively and stays up.
# Each run has its own program in a fresh copy of the run directory.
set -uo pipefail
run_dir="$(cd "${1:?run directory}" && pwd)"
shots="${2:-$run_dir/../wayland}"
mkdir -p "$shots"
shots="$(cd "$shots" && pwd)"
export LC_ALL=fr_FR.UTF-8
# The real-desktop checks' own way to stop a program and clear its copy of
# the run directory (stop, alive), a window's place (rect) and a settings
# folder of the run's own; starting, failing and pictures differ here.
source "$(dirname "$0")/desktop/lib.sh" "$run_dir" "$shots"

runtime=""
weston_pid=""

finish() {
  stop
  if [ -n "$weston_pid" ]; then
    kill "$weston_pid" 2>/dev/null
    wait "$weston_pid" 2>/dev/null
  fi
  [ -n "$runtime" ] && rm -rf "$runtime"
}
trap finish EXIT

# What the program says, without the Wayland protocol trace.
said() { grep -av '^\[' "$log" | head -n 20; }

fail() {
  echo "wayland: $check: $*"
  said | sed 's/^/  /'
  stop
  exit 1
}

# The compositor's own picture of its screen, X windows included.
shot() {
  local dir
  dir="$(mktemp -d)"
  (cd "$dir" && env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" \
    timeout 10 weston-screenshooter >/dev/null 2>&1) && mv "$dir"/*.png "$shots/wayland-$check.png" 2>/dev/null
  rm -rf "$dir"
}

# Xwayland binds its socket in the X servers' directory, which it does not
# create; a machine that never ran an X server lacks it.
if [ ! -d /tmp/.X11-unix ]; then
  mkdir -m 1777 /tmp/.X11-unix || { echo "wayland: /tmp/.X11-unix cannot be made"; exit 1; }
fi

# The compositor's socket and runtime directory are its own, so that no
# desktop the machine runs is touched. The debug protocol lets the
# screenshooter in.
runtime="$(mktemp -d)"
chmod 700 "$runtime"
socket="lumivex-$$"
env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" \
  weston --backend=headless-backend.so --use-pixman --xwayland --socket="$socket" \
  --width=1024 --height=768 --no-config --idle-time=0 --debug >"$runtime/weston.log" 2>&1 &
weston_pid=$!
x_display=""
for _ in $(seq 1 100); do
  x_display="$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$runtime/weston.log")"
  [ -n "$x_display" ] && [ -S "$runtime/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$x_display" ] || [ ! -S "$runtime/$socket" ]; then
  echo "wayland: weston did not start with its X server"
  sed 's/^/  /' "$runtime/weston.log"
  exit 1
fi

# start CHECK NAME=value... ./lumivex [arguments]: the program with exactly
# these session variables; its Wayland requests are traced to its log.
start() {
  check="$1"
  shift
  work="$(mktemp -d)"
  cp -a "$run_dir"/. "$work"/
  log="$runtime/$check.log"
  : >"$log"
  (cd "$work" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM \
    XDG_RUNTIME_DIR="$runtime" WAYLAND_DEBUG=client "$@") >"$log" 2>&1 &
  pid=$!
}

# x_window TITLE: the id of the X window on screen with exactly this title.
x_window() {
  local id
  for _ in $(seq 1 150); do
    id="$(DISPLAY="$x_display" xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)"
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    alive || return 1
    sleep 0.1
  done
  return 1
}

# native_window TITLE: the program asked the compositor for a window with
# this title.
native_window() {
  for _ in $(seq 1 150); do
    grep -aqF "set_title(\"$1\")" "$log" && return 0
    alive || return 1
    sleep 0.1
  done
  return 1
}

# The program must still be there a while after its windows came, having
# said nothing of a failure.
stays_up() {
  sleep 3
  if ! alive; then
    wait "$pid"
    fail "ended, status $?"
  fi
  ! grep -av '^\[' "$log" | grep -aqE "ne peut pas démarrer|Segmentation fault|Aborted|Sanitizer|runtime error" ||
    fail "reported a failure"
}

# through_x TITLE...: each title an X window on screen, no Wayland window.
through_x() {
  local title
  for title in "$@"; do
    x_window "$title" >/dev/null || fail "no X window '$title' on $x_display"
  done
  ! grep -aq 'xdg_toplevel' "$log" || fail "opened Wayland windows too"
}

# natively TITLE...: each title a Wayland window, none an X window.
natively() {
  local title
  for title in "$@"; do
    native_window "$title" || fail "no Wayland window '$title'"
    [ -z "$(DISPLAY="$x_display" xdotool search --name "^$title\$" 2>/dev/null)" ] || fail "an X window '$title' too"
  done
}

# The tip opens at its place over the main window, which only X lets the
# program decide. The compositor maps a new X window at a place of its own
# and then applies the program's move, so the two may take a moment.
tip_over_main() {
  local main tip mx my mw mh tx ty
  main="$(x_window 'Lumivex v2.2')" && tip="$(x_window 'Le truc du jour')" || fail "windows gone"
  for _ in $(seq 1 50); do
    read -r mx my mw mh < <(DISPLAY="$x_display" rect "$main")
    read -r tx ty _ _ < <(DISPLAY="$x_display" rect "$tip")
    ((tx >= mx && tx < mx + mw && ty >= my && ty < my + mh)) && return 0
    sleep 0.1
  done
  fail "the tip at $tx,$ty, not over the main window at $mx,$my ${mw}x$mh"
}

# The program gave up: it ended with status 1, not by an abort.
gave_up() {
  for _ in $(seq 1 100); do
    alive || break
    sleep 0.1
  done
  alive && fail "still running"
  wait "$pid"
  local code=$?
  pid=""
  ((code == 1)) || fail "status $code"
  ! grep -aq "variable DISPLAY" "$log" || fail "blamed DISPLAY"
}

# A platform the user names is taken even when it cannot start: Qt's own
# words, no fall-back to X.
refused() {
  gave_up
  grep -aq 'platform plugin "wayland"' "$log" || fail "did not say the named platform failed"
}

# A Wayland session whose compositor is not there: the French line names the
# socket it looked for.
unreachable() {
  gave_up
  grep -aqF "ne peut pas démarrer : le compositeur Wayland ne répond pas sur le socket « $runtime/nowhere »" "$log" ||
    fail "did not name the socket"
}

# GNOME's and Plasma's Wayland sessions set both displays; the compositor
# alone sets no DISPLAY. Each row: name | how it must run | the session's
# variables | the command.
status=0
session="XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=$socket"
while IFS="|" read -r -u 3 name way variables command; do
  read -ra variables <<<"$variables"
  read -ra command <<<"$command"
  titles=('Lumivex v2.2' 'Le truc du jour')
  [ "${command[0]}" = ./lumivex-help ] && titles=('Aide de Lumivex')
  if (
    trap stop EXIT
    start "$name" "${variables[@]}" "${command[@]}"
    case "$way" in
      x) through_x "${titles[@]}" ;;
      native) natively "${titles[@]}" ;;
      refused) refused && exit 0 ;;
      unreachable) unreachable && exit 0 ;;
    esac
    [ "$name" = through-x ] && tip_over_main
    stays_up
    shot
  ); then echo "wayland: $name: ok"; else status=1; fi
done 3<<EOF
through-x|x|$session DISPLAY=$x_display|./lumivex
help-through-x|x|$session DISPLAY=$x_display|./lumivex-help LORENTZ.hlp
native-by-variable|native|$session DISPLAY=$x_display QT_QPA_PLATFORM=wayland|./lumivex
native-by-argument|native|$session DISPLAY=$x_display|./lumivex -platform wayland
native-without-x|native|$session|./lumivex
native-socket-only|native|WAYLAND_DISPLAY=$socket|./lumivex
help-native-without-x|native|$session|./lumivex-help LORENTZ.hlp
socket-unreachable|unreachable|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=nowhere|./lumivex
named-platform-unreachable|refused|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=nowhere DISPLAY=$x_display QT_QPA_PLATFORM=wayland|./lumivex
EOF
exit $status
