#!/usr/bin/env bash
# The layer check on small trees: a tree that follows the layers passes, and
# each way of breaking them fails with a line naming the offending file.
set -uo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/layers.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A tree that follows the layers: a window opening its sideways neighbour,
# the main window opening it, the runtime below all.
base() {
  mkdir -p runtime light eclipse shell tests/light
  printf '#pragma once\n' >runtime/form.h
  printf '#include "runtime/form.h"\n' >eclipse/FrmRebours.h
  printf '#include "eclipse/FrmRebours.h"\n#include "runtime/form.h"\n' >light/FrmChoix.cpp
  printf '#include "light/FrmChoix.h"\n' >shell/Form1.cpp
  printf '#include "shell/Form1.h"\n' >tests/light/tst_choix.cpp
}

# name | extra file | its content | expected status | expected words in the output
cases=(
  "follows the layers|||0|runs downward (4 folder pairs)"
  "a window includes the main window|light/FrmConv.cpp|#include \"shell/Form1.h\"|1|light/FrmConv.cpp includes shell/"
  "two windows include each other|eclipse/FrmTrajec.cpp|  #  include \"light/FrmChoix.h\"|1|in a circle"
  "the runtime includes a window|runtime/view.cpp|#include \"eclipse/FrmRebours.h\"|1|runtime/view.cpp includes eclipse/"
  "the program includes a test|shell/frmTip.cpp|#include \"tests/support/fakes.h\"|1|shell/frmTip.cpp includes tests/"
  "a folder in no layer|extras/x.cpp|#include \"runtime/form.h\"|1|extras/ is in no layer"
)
failed=0
for c in "${cases[@]}"; do
  IFS='|' read -r name file content want words <<<"$c"
  tree="$work/$failed.$RANDOM"
  mkdir -p "$tree" && (cd "$tree" && base) || exit 2
  if [ -n "$file" ]; then
    mkdir -p "$tree/$(dirname "$file")"
    printf '%s\n' "$content" >"$tree/$file"
  fi
  out="$(bash "$check" "$tree" 2>&1)"
  got=$?
  if [ "$got" != "$want" ] || ! grep -qF -- "$words" <<<"$out"; then
    echo "FAIL $name: status $got (expected $want), output:"
    sed 's/^/  /' <<<"$out"
    failed=1
  else
    echo "ok   $name"
  fi
done
exit "$failed"
