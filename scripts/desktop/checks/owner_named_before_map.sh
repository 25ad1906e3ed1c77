#!/usr/bin/env bash
# A window that locks the one that opened it names that one as its owner
# before it asks to be mapped, for window managers that read the hint only
# then: the program's requests, as the X server receives them, change
# WM_TRANSIENT_FOR before the window's MapWindow, and nothing clears it in
# between. The window manager's view (stacking, focus) is lock_holder_in_front.
source "$(dirname "$0")/../lib.sh"

# start_traced: the program, its tip file taken away, through a recorder of
# its X requests; the record in $trace, the main window's id in $main.
start_traced() {
  local fake
  work="$(mktemp -d)"
  cp -a "$run_dir"/. "$work"/
  rm -f "$work/TIPOFDAY.Qel"
  trace="$work/requests.txt"
  for fake in $(seq 120 160); do
    [ -e "/tmp/.X11-unix/X$fake" ] || [ -e "/tmp/.X$fake-lock" ] || break
  done
  # The recorder passes no file descriptors on: the program draws without
  # shared memory there.
  (cd "$work" && QT_XCB_NO_MITSHM=1 exec xtrace -c -D ":$fake" -d "$DISPLAY" -o "$trace" -- ./lumivex \
    >"$shots/$name-program.txt" 2>&1) &
  pid=$!
  main="$(window 'Lumivex v2.2')" || fail "no main window through the request recorder"
  program="$(pgrep -P "$pid" -x lumivex)" || fail "no program under the request recorder"
  # Every request passes through the recorder: the window takes a moment
  # more to be ready for the pointer.
  settle
}

# named_first ID WHAT: in the record, the window's owner hint was written
# before its first MapWindow, and not cleared since.
named_first() {
  local id verdict
  id="$(printf '0x%08x' "$1")"
  verdict="$(awk -v id="$id" '
    index($0, "window=" id) == 0 {next}
    /ChangeProperty/ && /WM_TRANSIENT_FOR/ {named = 1; next}
    /DeleteProperty/ && /WM_TRANSIENT_FOR/ {named = 0; next}
    /MapWindow/ {print named ? "named" : "unnamed"; exit}
    END {if (NR == 0) print "empty"}' "$trace")"
  [ "$verdict" = named ] || { cp "$trace" "$shots/$name-requests.txt"; fail "$2 was mapped with no owner named ($verdict)"; }
}

start_traced
# The main window's "A propos" button, below its menu bar.
xdotool mousemove --window "$main" 256 48 click 1
about="$(window 'A propos de Quorbel Lumivex')" || fail "the main window's button opened no about box"
named_first "$about" "the about box"
alive || fail "the program died"
stop

start_traced
open_lab
open_explanation
named_first "$explanation" "the explanation"
alive || fail "the program died"
stop

start_traced
open_preview
named_first "$preview" "the preview"
alive || fail "the program died"
stop
