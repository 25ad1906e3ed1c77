#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build and test Lumivex,
# and the French locale that the program is at home in.
set -euo pipefail
packages=(build-essential cmake pkg-config qt6-base-dev qt6-multimedia-dev libgl-dev libxcb1-dev locales
          xvfb xauth x11-utils xdotool wmctrl xtrace openbox fonts-liberation fonts-dejavu fonts-urw-base35 imagemagick
          clang libclang-rt-14-dev weston xwayland qt6-wayland)
# The second window manager of the desktop checks; its recommendations are a
# whole desktop.
lean_packages=(metacity)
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
if ! locale -a 2>/dev/null | grep -qix 'fr_FR\.utf-\?8'; then
  if grep -q '^# *fr_FR.UTF-8 UTF-8' /etc/locale.gen; then
    $sudo_cmd sed -i 's/^# *\(fr_FR.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  elif ! grep -q '^fr_FR.UTF-8 UTF-8' /etc/locale.gen; then
    echo 'fr_FR.UTF-8 UTF-8' | $sudo_cmd tee -a /etc/locale.gen >/dev/null
  fi
  $sudo_cmd locale-gen >/dev/null
fi
