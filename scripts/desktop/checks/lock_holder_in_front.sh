#!/usr/bin/env bash
# A window that locks the one that opened it stays in front of it, from its
# first appearance on; a click on the locked window brings it forward with
# the keyboard: the about box over the main window, the explanation over the
# lab, the preview over the path map.
source "$(dirname "$0")/../lib.sh"

# in_front HOLDER LOCKED WHAT: the holder over the locked window as it comes
# up, and again with the keyboard after a click on the locked window.
in_front() {
  local at
  settle
  above "$1" "$2" || fail "$3 opened behind the window it locks"
  at="$(uncovered "$2" "$1")" || fail "$3 covers the whole window it locks"
  # The click is taken by the locked window, or handed on to the holder.
  taken "$1 $2" mousemove --window "$2" $at click 1 || fail "the program never took the click on the window $3 locks"
  settle
  above "$1" "$2" || fail "a click on the window it locks put that one over $3"
  has_keyboard "$1" || fail "after a click on the window it locks the keyboard is with $(keyboard), not $3"
}

start_at_main
# The main window's "A propos" button, below its menu bar.
xdotool mousemove --window "$main" 256 48 click 1
about="$(window 'A propos de Quorbel Lumivex')" || fail "the main window's button opened no about box"
in_front "$about" "$main" "the about box"
stop

start_at_main
open_lab
open_explanation
in_front "$explanation" "$lab" "the explanation"
shot
stop

start_at_main
open_preview
in_front "$preview" "$map" "the preview"
alive || fail "the program died"
stop
