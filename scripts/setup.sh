#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing,
# so a second run costs a dpkg query and nothing more. The package manager's
# output goes to a log that is shown only when the installation fails.
set -euo pipefail
packages=(cmake g++ make pkg-config qt6-base-dev libsdl2-mixer-dev timgm6mb-soundfont
          fonts-liberation2 libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
          libxcb1-dev libxcb-xtest0-dev libfontconfig-dev openbox xdotool x11-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
((${#missing[@]})) || exit 0
sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing missing packages: ${missing[*]}"
# sudo asks for its password here, on the terminal, not into the log.
[ -z "$sudo" ] || sudo -v
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { $sudo apt-get update -qq &&
       $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"; } \
     >"$log" 2>&1; then
  echo "Installing the packages failed:" >&2
  cat "$log" >&2
  exit 1
fi
echo "Packages installed."
