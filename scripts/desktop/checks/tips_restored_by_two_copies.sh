#!/usr/bin/env bash
# Two copies of the program share one folder with the tips parked and both
# choose Fichier, "Réactiver…" at the same moment: each is stopped with the
# item's Enter waiting for it, and both resume together. Whichever moves the
# file first, neither shows an error box: the tips are back, whole, under
# their own name only, with nothing half made beside them, and both copies
# run. Rounds of it (RESTORE_ROUNDS, 10 unless told), since which copy comes
# first is the machine's choice.
source "$(dirname "$0")/../lib.sh"
trap stop_copies EXIT

# main_of PID: the id of that copy's main window.
main_of() { window_of "$1" 'Lumivex v2\.2'; }

# choose_and_hold PID: opens the copy's Fichier menu on its item, stops the
# copy and sends it the Enter that chooses the item. The menu's window is
# then taken off the screen, which frees the keyboard for the other copy;
# the stopped copy still finds its Enter first when it resumes.
choose_and_hold() {
  local main before popup
  program="$1"
  main="$(main_of "$1")" || fail "round $round: a copy shows no main window"
  before="$(xdotool search --onlyvisible --pid "$1" 2>/dev/null)"
  focus "$main"
  open_menu alt+f || fail "round $round: the menu did not open"
  popup="$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | grep -vxF "$before" | head -n 1)"
  [ -n "$popup" ] || fail "round $round: no menu window"
  # Fichier: Lorentz, Expériences, Infos, then the item (separators are skipped).
  keys_taken "$popup" Down Down Down || fail "round $round: the menu took no key"
  kill -STOP "$1"
  xdotool key Return
  xdotool windowunmap "$popup"
}

for round in $(seq 1 "${RESTORE_ROUNDS:-10}"); do
  start_copies 2 mv TIPOFDAY.Qel TIPSOFDAY.Qel
  for p in "${copies[@]}"; do
    choose_and_hold "$p"
  done
  kill -CONT "${copies[@]}"

  for _ in $(seq 1 50); do
    [ ! -e "$work/TIPSOFDAY.Qel" ] && break
    sleep 0.1
  done
  settle
  # Both copies have taken their Enter: each answers a click on its title
  # picture, which does nothing.
  for p in "${copies[@]}"; do
    m="$(main_of "$p")" || fail "round $round: a copy lost its main window"
    focus "$m"
    taken "$m" mousemove --window "$m" 300 200 click 1 || fail "round $round: a copy does not answer"
  done
  import -window root "$shots/$name-$round.png" 2>/dev/null
  ! showing 'Erreur' || fail "round $round: an error box came up although the tips are back"
  for p in "${copies[@]}"; do
    kill -0 "$p" 2>/dev/null || fail "round $round: a copy died"
  done
  cmp -s "$run_dir/TIPOFDAY.Qel" "$work/TIPOFDAY.Qel" || fail "round $round: the tip file is not back whole"
  [ ! -e "$work/TIPSOFDAY.Qel" ] || fail "round $round: the parked name stays"
  ! ls -A "$work" | grep -q '^\.' || fail "round $round: a half-made copy stays: $(ls -A "$work" | grep '^\.')"
  stop_copies
done
