#!/usr/bin/env bash
# The part of the smoke run that happens inside the virtual X server.
set -u
run_dir="$1"
shots="$2"
# Work on a copy of the run directory: the program may rename its tip file.
# The copy goes when the run ends, and the program with it if it is still up.
work="$(mktemp -d)" || exit 1
pid=""
leave() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$work"
}
trap leave EXIT
cp -a "$run_dir"/. "$work"/ || { echo "smoke: cannot copy $run_dir"; exit 1; }
# The program's settings go to a fresh folder beside the pictures, never to
# the user's.
export XDG_CONFIG_HOME="$shots/settings"
rm -rf "$XDG_CONFIG_HOME" && mkdir -p "$XDG_CONFIG_HOME" || exit 1
cd "$work" || exit 1
./lumivex & pid=$!
found=""
for _ in $(seq 1 100); do
  tree="$(xwininfo -root -tree 2>/dev/null)"
  if grep -q '"Le truc du jour"' <<<"$tree" && grep -q '"Lumivex v2.2"' <<<"$tree"; then found=yes; break; fi
  sleep 0.1
done
if [ -z "$found" ]; then
  echo "smoke: the windows did not come up"; kill "$pid" 2>/dev/null; exit 1
fi
sleep 0.5
import -window root "$shots/start.png" 2>/dev/null
tip="$(xdotool search --name '^Le truc du jour$' | head -n 1)"
xdotool windowfocus --sync "$tip" key Escape
sleep 0.5
main="$(xdotool search --name '^Lumivex v2.2$' | head -n 1)"
xdotool windowfocus --sync "$main" key Return
for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "smoke: the program did not end"; kill "$pid"; exit 1
fi
wait "$pid"; status=$?
pid=""
[ "$status" -eq 0 ] || { echo "smoke: the program ended with status $status"; exit 1; }
echo "smoke: both windows came up and the program ended"
