#!/usr/bin/env bash
# The tip file under two names of one file, as a user leaves it with ln or
# ln -s, is switched off (tip window: untick, OK) and back on (main window:
# Fichier, "Réactiver…") like a file of its own: no error box, the tips whole
# under the name asked for, a file of its own there, the other name gone and
# nothing half made beside it.
source "$(dirname "$0")/../lib.sh"
trap stop EXIT

# The scenes, each from a fresh copy of the run directory with the tips on.
tips_link_to_parked() { mv TIPOFDAY.Qel TIPSOFDAY.Qel && ln -s TIPSOFDAY.Qel TIPOFDAY.Qel; }
parked_links_to_tips() { ln -s TIPOFDAY.Qel TIPSOFDAY.Qel; }
hard_links() { ln TIPOFDAY.Qel TIPSOFDAY.Qel; }

# ended NAME GONE: the tips whole under NAME, a file with no other name, and
# nothing under GONE (not even a link that leads nowhere).
ended() {
  [ -f "$work/$1" ] && [ ! -L "$work/$1" ] || fail "$what: $1 is not a file of its own: $(ls -l "$work" | grep -i tip)"
  [ "$(stat -c %h "$work/$1")" -eq 1 ] || fail "$what: $1 still has another name"
  cmp -s "$run_dir/TIPOFDAY.Qel" "$work/$1" || fail "$what: $1 is not the whole tip file"
  [ ! -e "$work/$2" ] && [ ! -L "$work/$2" ] || fail "$what: $2 is still there: $(ls -l "$work" | grep -i tip)"
  ! ls -A "$work" | grep -q '^\.' || fail "$what: a half-made copy stays: $(ls -A "$work" | grep '^\.')"
}

no_box() {
  settle
  ! showing 'Erreur' || fail "$what: an error box came up"
  alive || fail "$what: the program died"
}

for scene in tips_link_to_parked parked_links_to_tips hard_links; do
  what="$scene, switching the tips off"
  start "$scene"
  tip="$(window 'Le truc du jour')" || fail "$what: no tip window"
  focus "$tip"
  keys_taken "$tip" alt+a || fail "$what: the tick box took no key"
  xdotool key Return
  gone 'Le truc du jour' || fail "$what: OK left the tip window up"
  no_box
  ended TIPSOFDAY.Qel TIPOFDAY.Qel
  shot
  stop

  what="$scene, switching the tips back on"
  start "$scene"
  tip="$(window 'Le truc du jour')" || fail "$what: no tip window"
  focus "$tip"
  xdotool key Return
  gone 'Le truc du jour' || fail "$what: OK left the tip window up"
  main="$(window 'Lumivex v2.2')" || fail "$what: no main window"
  focus "$main"
  # Fichier: Lorentz, Expériences, Infos, then the item (separators are skipped).
  open_menu alt+f || fail "$what: the menu did not open"
  xdotool key Down Down Down Return
  for _ in $(seq 1 50); do
    [ ! -e "$work/TIPSOFDAY.Qel" ] && break
    sleep 0.1
  done
  no_box
  ended TIPOFDAY.Qel TIPSOFDAY.Qel
  stop
done
