# shellcheck shell=bash
# What the run.sh tests share: copies of the scripts run.sh needs, each a
# checkout of its own, and fakes in front of PATH for everything that
# installs, builds or is built. Every fake writes one line to $calls when it
# runs: its name, the user it runs as and the session's variables.
set -uo pipefail
source_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
work="$(mktemp -d)"
# Other users run the copies and the fakes too.
chmod 755 "$work"
fakes="$work/fakes"
calls="$work/calls"
mkdir "$fakes"
touch "$calls"
chmod 666 "$calls"
path="$fakes:/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin"

# fake NAME [BODY]: the fake records its call, then does BODY.
# shellcheck disable=SC2016 # the fake's own variables
fake() {
  {
    echo '#!/usr/bin/env bash'
    printf 'echo "%s uid=$(id -u) HOME=${HOME-} XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR-} DISPLAY=${DISPLAY-}' "$1"
    printf ' XAUTHORITY=${XAUTHORITY-} WAYLAND_DISPLAY=${WAYLAND_DISPLAY-}" >>%q\n' "$calls"
    echo "${2:-}"
  } >"$fakes/$1"
  chmod 755 "$fakes/$1"
}
# Every package missing: setup.sh would install them all.
fake dpkg 'exit 1'
fake apt-get
fake sudo 'exec "$@"'
# The build makes build/ and the program, a fake of its own.
fake lumivex
# shellcheck disable=SC2016
fake cmake 'if [ "$1" = --build ]; then mkdir -p "$2/run" && cp '"$fakes/lumivex"' "$2/run/"; else mkdir -p "$4"; fi'

# checkout [OWNER]: a fresh copy of the scripts, its folder in $tree.
checkout() {
  tree="$(mktemp -d "$work/tree.XXXX")"
  chmod 755 "$tree"
  mkdir -p "$tree/scripts"
  cp -r "$source_root/scripts/run.sh" "$source_root/scripts/setup.sh" "$source_root/scripts/run" "$tree/scripts/"
  [ -z "${1:-}" ] || chown -R "$1:" "$tree"
}

# run [--as USER] NAME=value...: run.sh in $tree with exactly these session
# variables, as this user or USER; what it said in $said, its status in
# $status. A run that hangs is stopped.
run() {
  local as=()
  if [ "${1:-}" = --as ]; then
    as=(runuser -u "$2" --)
    shift 2
  fi
  : >"$calls"
  said="$(cd "$work" && timeout 60 "${as[@]}" env -i PATH="$path" "$@" bash "$tree/scripts/run.sh" 2>&1)"
  status=$?
}

# nothing_done: nothing was installed or built, not even looked at.
nothing_done() { [ ! -s "$calls" ] && [ ! -e "$tree/build" ]; }

# listen ADDRESS: a server listening on the Unix socket ADDRESS (a path, or
# "@name" for an abstract socket) until the test ends. With "--elsewhere"
# first, it listens from a network namespace of its own.
listeners=()
listen() {
  local run=() ready
  if [ "$1" = --elsewhere ]; then
    run=(unshare --net)
    shift
  fi
  ready="$(mktemp -u "$work/ready.XXXX")"
  # shellcheck disable=SC2016 # perl's own variables
  "${run[@]}" perl -MSocket -e '
    my ($address, $ready) = @ARGV;
    $address =~ s/^@/\0/;
    socket(my $s, PF_UNIX, SOCK_STREAM, 0) or die "socket: $!";
    bind($s, pack_sockaddr_un($address)) or die "bind: $!";
    listen($s, 5) or die "listen: $!";
    open(my $f, ">", $ready) or die "$ready: $!";
    close $f;
    sleep;' "$1" "$ready" &
  listeners+=($!)
  for _ in $(seq 1 100); do
    [ -e "$ready" ] && return 0
    kill -0 "${listeners[-1]}" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# stale PATH: a socket file that nothing listens on any more, as a server
# that died leaves it.
stale() {
  # shellcheck disable=SC2016 # perl's own variables
  perl -MSocket -e 'socket(my $s, PF_UNIX, SOCK_STREAM, 0) or die "$!"; bind($s, pack_sockaddr_un($ARGV[0])) or die "$!"' "$1"
}

leave() {
  ((${#listeners[@]})) && kill "${listeners[@]}" 2>/dev/null && wait "${listeners[@]}" 2>/dev/null
  rm -rf "$work"
}
