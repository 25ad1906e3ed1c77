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
pids=()

stop_all() {
  if ((${#pids[@]})); then
    kill "${pids[@]}" 2>/dev/null
    kill -CONT "${pids[@]}" 2>/dev/null
    wait "${pids[@]}" 2>/dev/null
  fi
  pids=()
  stop
}
trap stop_all EXIT

# tip_of PID: the id of that copy's tip window.
tip_of() {
  local id
  for _ in $(seq 1 200); do
    id="$(xdotool search --all --onlyvisible --pid "$1" --name '^Le truc du jour$' 2>/dev/null | head -n 1)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

count() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }

round() {
  local copies="$1" tips=() i p id boxes
  work="$(mktemp -d)"
  cp -a "$run_dir"/. "$work"/
  for ((i = 0; i < copies; i++)); do
    (cd "$work" && exec ./lumivex >/dev/null 2>&1) &
    pids+=($!)
  done
  for p in "${pids[@]}"; do
    id="$(tip_of "$p")" || fail "$copies copies: a copy shows no tip window"
    tips+=("$id")
  done
  for id in "${tips[@]}"; do
    focus "$id"
    xdotool key alt+a
  done
  settle
  kill -STOP "${pids[@]}"
  for id in "${tips[@]}"; do
    xdotool key --window "$id" Return
  done
  kill -CONT "${pids[@]}"

  for _ in $(seq 1 100); do
    [ "$(count 'Le truc du jour')" -eq 0 ] && break
    sleep 0.1
  done
  settle
  import -window root "$shots/$name-$copies.png" 2>/dev/null
  for p in "${pids[@]}"; do
    kill -0 "$p" 2>/dev/null || fail "$copies copies: a copy died"
  done
  local whole=0 names=0
  for n in TIPOFDAY.Qel TIPSOFDAY.Qel; do
    if [ -e "$work/$n" ]; then
      names=$((names + 1))
      cmp -s "$run_dir/TIPOFDAY.Qel" "$work/$n" && whole=$((whole + 1))
    fi
  done
  [ "$names" -eq 1 ] && [ "$whole" -eq 1 ] ||
    fail "$copies copies: the tip file is not whole under exactly one name: $(ls -l "$work" | grep -i tip)"
  ! ls -A "$work" | grep -q '^\.' || fail "$copies copies: a half-made copy stays: $(ls -A "$work" | grep '^\.')"
  boxes="$(count 'Erreur')"
  [ "$boxes" -eq 0 ] || fail "$copies copies: $boxes error boxes although the tips are parked"
  [ "$(count 'Le truc du jour')" -eq 0 ] || fail "$copies copies: a tip window stays"
  stop_all
}

for copies in ${OVERLAP_COPIES:-2 10}; do
  round "$copies"
done
