#!/usr/bin/env bash
# Compares every picture at its own size, pixel by pixel, as the working tree
# draws it and as an earlier revision did (default: HEAD). A change to the
# drawing code that must not change the pictures leaves them all identical.
# Usage: bash scripts/compare_pictures.sh [REV]
set -euo pipefail
cd "$(dirname "$0")/.."
rev="${1:-HEAD}"
work="build-compare"
rm -rf "$work/then-src" "$work/then-png" "$work/now-png"
mkdir -p "$work/then-src"
git archive "$rev" | tar -x -C "$work/then-src"

dump() {  # source dir, build dir, output dir
  cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$2" -j4 --target art_dump >/dev/null
  QT_QPA_PLATFORM=offscreen "$2/tests/art_dump" "$3" 2>/dev/null
}
dump "$work/then-src" "$work/then" "$work/then-png"
dump . "$work/now" "$work/now-png"

status=0
for then in "$work"/then-png/*.png; do
  name="$(basename "$then")"
  now="$work/now-png/$name"
  if [ ! -f "$now" ]; then
    echo "gone: $name"; status=1; continue
  fi
  differing="$(compare -metric AE "$then" "$now" null: 2>&1 || true)"
  if [ "$differing" != "0" ]; then
    echo "differs: $name ($differing pixels)"; status=1
  fi
done
for now in "$work"/now-png/*.png; do
  [ -f "$work/then-png/$(basename "$now")" ] || echo "new: $(basename "$now")"
done
[ $status -eq 0 ] && echo "every picture of $rev is drawn the same, pixel for pixel"
exit $status
