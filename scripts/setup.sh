#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build and test Lumivex.
set -euo pipefail
packages=(build-essential cmake qt6-base-dev qt6-multimedia-dev libgl-dev
          xvfb xauth x11-utils xdotool fonts-liberation fonts-dejavu fonts-urw-base35 imagemagick sox
          clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
