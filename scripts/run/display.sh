# shellcheck shell=bash
# Sourced by run.sh: whether the program would surely find nothing to show
# its windows on, decided as the program decides (runtime/platform_choice.*).
# A platform the user names is taken as it is. On a Wayland session the
# program tries the X server in DISPLAY and, when it does not answer, the
# compositor's socket; elsewhere the X server alone. Only what is sure to
# fail stops the run: an X server on another machine (host:N, an ssh
# forwarding's localhost:10) is left for the program to reach.

# refused ADDRESS: nothing listens on this Unix socket, for sure. ADDRESS is
# a path, or "@name" for an abstract socket. A connection is tried rather
# than /proc/net/unix read: that list holds only this network namespace's
# sockets, and a socket file bound in another one (a container's X server
# whose /tmp/.X11-unix is bind-mounted here) is missing from it, yet
# answers. A refused connection or no socket at all is sure; anything else
# (connected, a server too busy to take it, no perl) counts as alive.
refused() {
  local code=0
  # shellcheck disable=SC2016 # perl's own variables
  timeout 2 perl -MSocket -e '
    my $address = shift;
    $address =~ s/^@/\0/;
    socket(my $s, PF_UNIX, SOCK_STREAM, 0) or exit 2;
    connect($s, pack_sockaddr_un($address)) and exit 0;
    exit(($!{ECONNREFUSED} || $!{ENOENT} || $!{ENOTDIR}) ? 1 : 2);' "$1" 2>/dev/null || code=$?
  [ "$code" -eq 1 ]
}

# x_socket DISPLAY: the socket file of a local X server (":N", ":N.S",
# "unix:N", "unix:N.S", or the socket's own path with or without ".S");
# nothing for any other display.
x_socket() {
  if [[ "$1" =~ ^(unix)?:([0-9]+)(\.[0-9]+)?$ ]]; then
    echo "/tmp/.X11-unix/X${BASH_REMATCH[2]}"
  elif [[ "$1" = /* ]]; then
    if [ -e "$1" ] || [[ ! "$1" =~ \.[0-9]+$ ]]; then echo "$1"; else echo "${1%.*}"; fi
  fi
}

# x_dead DISPLAY: a local X server that surely does not answer, its socket
# printed. The X library tries the abstract socket of the file's name, then
# the file.
x_dead() {
  local file
  file="$(x_socket "$1")"
  [ -n "$file" ] && refused "@$file" && refused "$file" && echo "$file"
}

# The compositor's socket as the program looks for it: WAYLAND_DISPLAY,
# "wayland-0" without one, in XDG_RUNTIME_DIR unless it is a path.
wayland_socket() {
  local socket="${WAYLAND_DISPLAY:-wayland-0}"
  [[ "$socket" = /* ]] || [ -z "${XDG_RUNTIME_DIR:-}" ] || socket="$XDG_RUNTIME_DIR/$socket"
  echo "$socket"
}
wayland_session() { [ "${XDG_SESSION_TYPE:-}" = wayland ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }

# display_failure: what the program would fail to reach, as the French line
# says it; fails when the program may well start.
display_failure() {
  local socket x_file=""
  [ -z "${QT_QPA_PLATFORM:-}" ] || return 1
  socket="$(wayland_socket)"
  if [ -n "${DISPLAY:-}" ]; then
    x_file="$(x_dead "$DISPLAY")" || return 1
  fi
  if wayland_session; then
    refused "$socket" || return 1
    if [ -n "$x_file" ]; then
      echo "ni le serveur X « $DISPLAY » (variable DISPLAY, socket « $x_file ») ni le compositeur Wayland" \
        "sur le socket « $socket » ne répondent"
      return 0
    fi
  elif [ -n "$x_file" ]; then
    echo "le serveur X « $DISPLAY » (variable DISPLAY) ne répond pas : rien n'écoute sur le socket « $x_file »"
    return 0
  fi
  echo "aucun affichage graphique n'est disponible (la variable DISPLAY est vide et aucun compositeur Wayland" \
    "n'écoute sur le socket « $socket »)"
}
