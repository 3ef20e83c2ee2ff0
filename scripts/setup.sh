#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing,
# so a second run costs a dpkg query and nothing more.
set -euo pipefail
packages=(cmake g++ make pkg-config qt6-base-dev libsdl2-mixer-dev timgm6mb-soundfont
          fonts-liberation2 libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
          libxcb1-dev libxcb-xtest0-dev libfontconfig-dev openbox xdotool x11-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
