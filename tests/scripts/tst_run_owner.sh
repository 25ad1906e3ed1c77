#!/usr/bin/env bash
# run.sh and the owner of the checkout. With sudo it installs as root, then
# builds and runs as the owner, with the owner's home and the session's
# variables, so that a later plain run can write build/; on a checkout of
# root's it stays root; a plain run asks sudo for the packages itself; and a
# build/ its user cannot write, as an earlier run as root left it, is named
# with what to do instead of CMake's errors. Takes root: it makes a
# throwaway user, the checkouts' owner.
# shellcheck source=tests/scripts/run_fixture.sh
source "$(dirname "$0")/run_fixture.sh"
if [ "$(id -u)" -ne 0 ]; then
  echo "skip: a throwaway user takes root"
  exit 0
fi
user="lvxrun$$"
home="$work/home"
runtime_made=""
finish() {
  userdel "$user" 2>/dev/null
  [ -n "$runtime_made" ] && rm -rf "$runtime_made"
  leave
}
trap finish EXIT
useradd --home-dir "$home" --create-home --user-group --shell /usr/sbin/nologin "$user" || exit 2
uid="$(id -u "$user")"
# The owner's runtime folder, as a desktop login makes it.
runtime="/run/user/$uid"
[ -d /run/user ] || runtime_made=/run/user
mkdir -p "$runtime" && chown "$user:" "$runtime" && runtime_made="${runtime_made:-$runtime}" || exit 2

# who_did: for each of sudo, apt-get, cmake and the program, the users it
# ran as, then the owner of build/ and of the program built.
who_did() {
  local tool uids
  for tool in sudo apt-get cmake lumivex; do
    uids="$(grep "^$tool " "$calls" | sed 's/^[^ ]* uid=\([0-9]*\).*/\1/' | sort -u | paste -sd,)"
    [ -z "$uids" ] || printf '%s=%s ' "$tool" "$uids"
  done
  echo "build=$(stat -c %u "$tree/build" 2>/dev/null) program=$(stat -c %u "$tree/build/run/lumivex" 2>/dev/null)"
}

session="DISPLAY=:7 XAUTHORITY=/var/auth/7 WAYLAND_DISPLAY=wl-7 QT_QPA_PLATFORM=offscreen"
program_session="DISPLAY=:7 XAUTHORITY=/var/auth/7 WAYLAND_DISPLAY=wl-7"
failed=0
report() {
  if [ -n "$1" ]; then
    echo "FAIL $name: $1; output:"
    sed 's/^/  /' <<<"$said"
    failed=1
  else
    echo "ok   $name"
  fi
}

# name | who runs run.sh (root, or the owner) | whose checkout | session
#      | who did what | the program's home, runtime folder and session
cases=(
  "sudo on the owner's checkout|root|$user|HOME=/root $session|apt-get=0 cmake=$uid lumivex=$uid build=$uid program=$uid|HOME=$home XDG_RUNTIME_DIR=$runtime $program_session"
  "sudo keeps a runtime folder it is given|root|$user|HOME=/root XDG_RUNTIME_DIR=/var/run-7 $session|apt-get=0 cmake=$uid lumivex=$uid build=$uid program=$uid|HOME=$home XDG_RUNTIME_DIR=/var/run-7 $program_session"
  "root on root's checkout|root||HOME=/root $session|apt-get=0 cmake=0 lumivex=0 build=0 program=0|HOME=/root XDG_RUNTIME_DIR= $program_session"
  "the owner asks sudo for the packages|$user|$user|HOME=$home XDG_RUNTIME_DIR=$runtime $session|sudo=$uid apt-get=$uid cmake=$uid lumivex=$uid build=$uid program=$uid|HOME=$home XDG_RUNTIME_DIR=$runtime $program_session"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name runner owner variables want program <<<"$c"
  read -ra variables <<<"$variables"
  checkout "$owner"
  as=()
  [ "$runner" = root ] || as=(--as "$runner")
  run "${as[@]}" "${variables[@]}"
  problem=""
  if [ "$status" -ne 0 ]; then
    problem="status $status"
  else
    got="$(who_did)"
    [ "$got" = "$want" ] || problem="ran as: $got, not $want"
    grep -qxF "lumivex uid=${want##*program=} $program" "$calls" ||
      problem="$problem; the program started with: $(grep '^lumivex' "$calls")"
  fi
  report "${problem#; }"
done

# A build/ left by a run as root, whole or a file deep in it.
# name | who runs run.sh | what root leaves in the owner's build/
left=(
  "a plain run on root's build/|$user|build/CMakeFiles|build"
  "a plain run on a file root rewrote|$user|build/CMakeFiles|build/CMakeFiles/VerifyGlobs.cmake"
  "sudo on root's build/|root|build/CMakeFiles|build"
)
for c in "${left[@]}"; do
  IFS='|' read -r name runner folders roots <<<"$c"
  checkout "$user"
  (cd "$tree" && runuser -u "$user" -- mkdir -p "$folders" && touch "$roots" && chown -R root: "$roots") || exit 2
  as=()
  [ "$runner" = root ] || as=(--as "$runner")
  run "${as[@]}" "HOME=$home" QT_QPA_PLATFORM=offscreen
  problem=""
  [ "$status" -eq 1 ] || problem="status $status"
  grep -qF "Lumivex ne peut pas être compilé : vous ne pouvez pas écrire dans le dossier build/ (« $roots » appartient à root)" <<<"$said" &&
    grep -qF "Supprimez-le avec « sudo rm -rf build » puis relancez scripts/run.sh. Rien n'a été installé ni compilé." <<<"$said" ||
    problem="$problem; not the French line"
  [ ! -s "$calls" ] || problem="$problem; installed or built: $(cut -d' ' -f1 "$calls" | tr '\n' ' ')"
  report "${problem#; }"
done
exit "$failed"
