#!/usr/bin/env bash
# Checks that the source folders depend downward only, by reading the
# #include lines of every C++ file outside tests/ (which sits on top): a
# folder may include the folders of the layers below its own, and within its
# own layer only what `sideways` lists. Any other include between folders
# fails, and so does a circle of folders, and a folder with C++ files that no
# layer names.
#
#   bash scripts/layers.sh [ROOT]
#
# The README's Layout section draws the same layers; keep the two in step.
set -euo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root" || exit 2

# Top to bottom. The tests' own files may include anything.
layers=(
  "tests"
  "bench"
  "app"
  "shell"
  "lorentz light eclipse lectures resources"
  "runtime"
)
# The chooser of the light experiments opens the eclipse countdown.
sideways=("light eclipse")

declare -A rank=()
for i in "${!layers[@]}"; do
  for folder in ${layers[$i]}; do rank[$folder]=$i; done
done
declare -A aside=()
for pair in "${sideways[@]}"; do aside[$pair]=1; done

# The files a build would compile: those git knows (new ones included), or
# every file when the tree is not a git checkout. Tests sit above everything.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  list_sources() { git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h'; }
else
  list_sources() { find . -mindepth 1 \( -name '.*' -o -name 'build*' \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||'; }
fi

status=0
declare -A edges=()
while IFS= read -r file; do
  [ -f "$file" ] || continue
  from="${file%%/*}"
  [ "$from" = "$file" ] && continue
  [ "$from" = "${layers[0]}" ] && continue
  if [ -z "${rank[$from]+set}" ]; then
    echo "layers: $file: the folder $from/ is in no layer (scripts/layers.sh lists them)"
    status=1
    continue
  fi
  while IFS= read -r to; do
    [ "$to" = "$from" ] && continue
    [ -n "${rank[$to]+set}" ] || continue
    edges["$from $to"]=1
    if ((rank[$to] < rank[$from])) || { ((rank[$to] == rank[$from])) && [ -z "${aside["$from $to"]+set}" ]; }; then
      echo "layers: $file includes $to/, which lies above $from/ or beside it"
      status=1
    fi
  done < <(sed -n 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^/"]*\)/.*|\1|p' "$file" | sort -u)
done < <(list_sources)

# A circle can only come from the sideways allowances, but say so plainly.
if ((${#edges[@]})) && ! circle="$({ printf '%s\n' "${!edges[@]}" | tsort >/dev/null; } 2>&1)"; then
  echo "layers: the folders include one another in a circle:"
  sed 's/^tsort: /  /' <<<"$circle"
  status=1
fi

if [ "$status" -eq 0 ]; then
  echo "layers: every include between folders runs downward (${#edges[@]} folder pairs)"
fi
exit "$status"
