#!/usr/bin/env bash
# run.sh with a display the program could not reach stops at once, before it
# installs or builds anything, with one French line naming what does not
# answer; with one the program may reach, it goes on to install and build.
# The X servers here are sockets: a listening one, a file left by a server
# that died, none at all.
# shellcheck source=tests/scripts/run_fixture.sh
source "$(dirname "$0")/run_fixture.sh"

# free_display: an X display number nothing on the machine uses, in $display.
display=408
free_display() {
  display=$((display + 1))
  while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ] ||
    grep -q " @/tmp/.X11-unix/X$display\$" /proc/net/unix 2>/dev/null; do
    display=$((display + 1))
  done
}

# Socket files of X servers go in the machine's own folder, which an X
# server that starts later wants to be root's.
x_folder() {
  [ -d /tmp/.X11-unix ] && return 0
  [ "$(id -u)" -eq 0 ] && mkdir -m 1777 /tmp/.X11-unix
}
made=()
trap 'leave; rm -f "${made[@]}"' EXIT

free_display
dead=":$display"
free_display
abstract=":$display"
listen "@/tmp/.X11-unix/X$display" || { echo "no abstract socket could listen"; exit 2; }
stale_x="" elsewhere=""
if x_folder; then
  free_display
  stale "/tmp/.X11-unix/X$display" && made+=("/tmp/.X11-unix/X$display") && stale_x=":$display"
  # A server in another network namespace, its socket file shared: only
  # a connection tells that it answers.
  free_display
  if unshare --net true 2>/dev/null; then
    listen --elsewhere "/tmp/.X11-unix/X$display" && elsewhere=":$display"
    made+=("/tmp/.X11-unix/X$display")
  fi
fi
mkdir "$work/sockets"
stale "$work/sockets/X0"
listen "$work/sockets/X1"
listen "$work/sockets/wayland-live"
stale "$work/sockets/wayland-stale"
wayland_live="XDG_RUNTIME_DIR=$work/sockets WAYLAND_DISPLAY=wayland-live"

# name | session variables (a dash: none; empty: the case cannot be set here)
#      | what run.sh does: stops, saying these words, or builds
cases=(
  "no display at all|-|stops|Lumivex ne peut pas démarrer : aucun affichage graphique n'est disponible (la variable DISPLAY est vide"
  "no X server at :N|DISPLAY=$dead|stops|le serveur X « $dead » (variable DISPLAY) ne répond pas : rien n'écoute sur le socket « /tmp/.X11-unix/X${dead#:} »"
  "no X server at :N.S|DISPLAY=$dead.0|stops|le serveur X « $dead.0 » (variable DISPLAY) ne répond pas"
  "no X server at unix:N|DISPLAY=unix${dead}|stops|le serveur X « unix$dead » (variable DISPLAY) ne répond pas"
  "no X server at unix:N.S|DISPLAY=unix${dead}.1|stops|« /tmp/.X11-unix/X${dead#:} »"
  "a socket file left by a dead X server|${stale_x:+DISPLAY=$stale_x}|stops|le serveur X « $stale_x » (variable DISPLAY) ne répond pas"
  "a socket path with nothing listening|DISPLAY=$work/sockets/X0|stops|rien n'écoute sur le socket « $work/sockets/X0 »"
  "a socket path that is not there|DISPLAY=$work/sockets/X9.0|stops|rien n'écoute sur le socket « $work/sockets/X9 »"
  "a dead X server and no compositor on a Wayland session|DISPLAY=$dead XDG_SESSION_TYPE=wayland|stops|ni le serveur X « $dead » (variable DISPLAY, socket « /tmp/.X11-unix/X${dead#:} ») ni le compositeur Wayland sur le socket « wayland-0 » ne répondent"
  "a dead X server and a dead compositor's socket|DISPLAY=$dead XDG_RUNTIME_DIR=$work/sockets WAYLAND_DISPLAY=wayland-stale|stops|ni le serveur X « $dead »"
  "a dead X server and a compositor that is no session's|DISPLAY=$dead XDG_RUNTIME_DIR=$work/sockets|stops|le serveur X « $dead » (variable DISPLAY) ne répond pas"
  "a dead X server beside a live compositor|DISPLAY=$dead $wayland_live|builds|"
  "a live compositor without an X server|$wayland_live|builds|"
  "an X server on its abstract socket|DISPLAY=$abstract.0|builds|"
  "an X server on its socket's path|DISPLAY=$work/sockets/X1|builds|"
  "an X server in another network namespace|${elsewhere:+DISPLAY=$elsewhere}|builds|"
  "a remote X server|DISPLAY=localhost${dead}|builds|"
  "a platform the user names|DISPLAY=$dead QT_QPA_PLATFORM=offscreen|builds|"
)
failed=0
for c in "${cases[@]}"; do
  IFS='|' read -r name variables want words <<<"$c"
  if [ -z "$variables" ]; then
    echo "skip $name: cannot be set up here"
    continue
  fi
  [ "$variables" = - ] && variables=""
  read -ra variables <<<"$variables"
  checkout
  run "${variables[@]}"
  problem=""
  if [ "$status" -eq 124 ]; then
    problem="did not end"
  elif [ "$want" = stops ]; then
    [ "$status" -eq 1 ] || problem="status $status"
    grep -qF "Lumivex ne peut pas démarrer : " <<<"$said" && grep -qF "$words" <<<"$said" ||
      problem="$problem; not the French line"
    grep -qF "Rien n'a été installé ni compilé." <<<"$said" || problem="$problem; does not say nothing was done"
    nothing_done || problem="$problem; installed or built: $(cut -d' ' -f1 "$calls" | tr '\n' ' ')"
  else
    [ "$status" -eq 0 ] && grep -q '^lumivex ' "$calls" || problem="status $status, the program did not start"
  fi
  if [ -n "$problem" ]; then
    echo "FAIL $name: ${problem#; }; output:"
    sed 's/^/  /' <<<"$said"
    failed=1
  else
    echo "ok   $name"
  fi
done
exit "$failed"
