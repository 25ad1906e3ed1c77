#!/usr/bin/env bash
# Several copies of the program share one folder and switch the tips off at
# the same moment: each is stopped, sent its Enter on its tip window (the
# box unticked before), and all resume together. Afterwards the tip file
# lies whole under exactly one of its two names, nothing half made beside
# it, and every copy runs. Whichever copy parks them, the others find them
# parked as they asked and close their tip windows as after their own park,
# with no error box. Rounds of 2 and 10 copies, or the counts in
# OVERLAP_COPIES.
source "$(dirname "$0")/../lib.sh"
trap stop_copies EXIT

count() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }

round() {
  local n="$1" tips=() p id boxes
  start_copies "$n"
  for p in "${copies[@]}"; do
    id="$(window_of "$p" 'Le truc du jour')" || fail "$n copies: a copy shows no tip window"
    tips+=("$id")
  done
  for id in "${tips[@]}"; do
    focus "$id"
    xdotool key alt+a
  done
  settle
  kill -STOP "${copies[@]}"
  for id in "${tips[@]}"; do
    xdotool key --window "$id" Return
  done
  kill -CONT "${copies[@]}"

  for _ in $(seq 1 100); do
    [ "$(count 'Le truc du jour')" -eq 0 ] && break
    sleep 0.1
  done
  settle
  import -window root "$shots/$name-$n.png" 2>/dev/null
  for p in "${copies[@]}"; do
    kill -0 "$p" 2>/dev/null || fail "$n copies: a copy died"
  done
  local whole=0 names=0
  for n in TIPOFDAY.Qel TIPSOFDAY.Qel; do
    if [ -e "$work/$n" ]; then
      names=$((names + 1))
      cmp -s "$run_dir/TIPOFDAY.Qel" "$work/$n" && whole=$((whole + 1))
    fi
  done
  [ "$names" -eq 1 ] && [ "$whole" -eq 1 ] ||
    fail "$n copies: the tip file is not whole under exactly one name: $(ls -l "$work" | grep -i tip)"
  ! ls -A "$work" | grep -q '^\.' || fail "$n copies: a half-made copy stays: $(ls -A "$work" | grep '^\.')"
  boxes="$(count 'Erreur')"
  [ "$boxes" -eq 0 ] || fail "$n copies: $boxes error boxes although the tips are parked"
  [ "$(count 'Le truc du jour')" -eq 0 ] || fail "$n copies: a tip window stays"
  stop_copies
}

for n in ${OVERLAP_COPIES:-2 10}; do
  round "$n"
done
