# shellcheck shell=bash
# Sourced by run.sh: who builds and runs the program. Run as root on a
# checkout that belongs to someone else (sudo, su), root installs the
# packages only: the build and the program are the checkout owner's, so that
# build/ stays theirs for a later plain run, and the program keeps its
# settings in their home, not in root's. A checkout of root's (a root login,
# CI) is built and run as root. So is one whose owner has no account here (a
# folder shared from another machine): there is no one else to run it as.
# The command that runs as the owner goes after "${as_owner[@]}", empty when
# that is the one running this.
as_owner=()
owner_uid="$(stat -c %u .)"
if [ "$(id -u)" -eq 0 ] && [ "$owner_uid" -ne 0 ] && owner="$(getent passwd "$owner_uid" | cut -d: -f1)"; then
  # runuser keeps the session's variables (DISPLAY, XAUTHORITY,
  # WAYLAND_DISPLAY) and makes HOME, USER and LOGNAME the owner's.
  as_owner=(runuser -u "$owner" --)
  # sudo clears XDG_RUNTIME_DIR, where the owner's session keeps its
  # compositor's socket and the program its sound server's.
  if [ -z "${XDG_RUNTIME_DIR:-}" ] && [ -d "/run/user/$owner_uid" ]; then
    export XDG_RUNTIME_DIR="/run/user/$owner_uid"
  fi
fi

# unwritable_build: the first thing in build/ that the one who builds cannot
# write, as a run as root leaves it; CMake would only say that it cannot
# save its files.
unwritable_build() {
  local first=""
  [ -e build ] || return 1
  first="$("${as_owner[@]}" find build ! -writable -print -quit 2>/dev/null)" || true
  [ -n "$first" ] && echo "$first"
}
