#!/usr/bin/env bash
# When the lab's explanation goes by its OK, and when the lab's tour panel
# goes by its close picture, the keyboard goes back to the lab, the window
# the user returns to, not to the main window hidden under it: Enter then
# does not press the main window's hidden button that ends the program.
source "$(dirname "$0")/../lib.sh"
start_at_main
open_lab
open_explanation
focus "$explanation"
xdotool key Return
gone 'Explication brève' || fail "Enter left the explanation up"
has_keyboard "$lab" || fail "after the explanation's OK the keyboard is with $(keyboard), not the lab"
taken "$lab" key Return || fail "the lab never took Enter"
settle
alive || fail "Enter after the explanation's OK ended the program"
window 'Théorie de Lorentz' >/dev/null || fail "the lab went"
# Enter pressed the lab's focused button, the explanation's own perhaps.
if explanation="$(xdotool search --onlyvisible --name '^Explication brève$' | head -n 1)" && [ -n "$explanation" ]; then
  focus "$explanation"
  xdotool key Return
  gone 'Explication brève' || fail "Enter left the explanation up"
fi

# The tour panel: "&Aide en ligne", then its close picture.
focus "$lab"
xdotool key alt+a
panel="$(window 'Form2')" || fail "the lab's Alt+A opened no tour panel"
xdotool mousemove --window "$panel" 100 8 click 1
gone 'Form2' || fail "the close picture left the tour panel up"
has_keyboard "$lab" || fail "after the tour panel the keyboard is with $(keyboard), not the lab"
shot
taken "$lab" key Return || fail "the lab never took Enter"
settle
alive || fail "Enter after the tour panel's close picture ended the program"
window 'Lumivex v2.2' >/dev/null || fail "the main window went"
stop
