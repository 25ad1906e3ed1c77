#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, in one of two sets:
#   run   to build Lumivex and start it (scripts/run.sh);
#   test  all of that, and what every test needs (scripts/test.sh): a second
#         compiler for the fuzzing, virtual X servers and window managers, a
#         Wayland compositor, the screen tools, and the French locale that
#         the program is at home in (the default).
set -euo pipefail
set_name="${1:-test}"
# The compiler, Qt's development files and the X library the runtime talks
# to the window manager with; Qt's Wayland platform for a session without an
# X server; the faces the windows and pictures are drawn in.
packages=(build-essential cmake pkg-config qt6-base-dev qt6-multimedia-dev libgl-dev libxcb1-dev qt6-wayland
          fonts-liberation fonts-dejavu fonts-urw-base35)
lean_packages=()
case "$set_name" in
  run) ;;
  test)
    packages+=(locales xvfb xauth x11-utils xdotool wmctrl xtrace openbox imagemagick clang libclang-rt-14-dev weston xwayland)
    # The second window manager of the desktop checks; its recommendations
    # are a whole desktop.
    lean_packages+=(metacity)
    ;;
  *) echo "setup.sh: run or test, not '$set_name'" >&2; exit 2 ;;
esac
sudo_cmd=""
[ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
lean_missing=()
for p in "${lean_packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || lean_missing+=("$p")
done
if ((${#missing[@]} + ${#lean_missing[@]})); then
  $sudo_cmd apt-get update -qq
fi
if ((${#missing[@]})); then
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
if ((${#lean_missing[@]})); then
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${lean_missing[@]}"
fi
[ "$set_name" = test ] || exit 0
if ! locale -a 2>/dev/null | grep -qix 'fr_FR\.utf-\?8'; then
  if grep -q '^# *fr_FR.UTF-8 UTF-8' /etc/locale.gen; then
    $sudo_cmd sed -i 's/^# *\(fr_FR.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  elif ! grep -q '^fr_FR.UTF-8 UTF-8' /etc/locale.gen; then
    echo 'fr_FR.UTF-8 UTF-8' | $sudo_cmd tee -a /etc/locale.gen >/dev/null
  fi
  $sudo_cmd locale-gen >/dev/null
fi
