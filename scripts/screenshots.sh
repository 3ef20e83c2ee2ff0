#!/usr/bin/env bash
# Writes a picture of every screen of both programs, in real windows under Xvfb, at 800 x 600
# and 1024 x 768, without and with a window manager:
# bash scripts/screenshots.sh [output folder]
# (the 405-question edition's pictures go to <folder>/405/<size>). A window that leaves the
# screen, a caption or picture not all in sight and a sliver left by rounding are reported.
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-build/screenshots}")"
bash scripts/build.sh release >/dev/null
apps=build/release/src/apps
shooters=("VelomarOrvanne/shoot_screens:" "Velomar/shoot_screens_405:405/")
for size in 800x600 1024x768; do
  for shooter in "${shooters[@]}"; do
    program="$apps/${shooter%%:*}"
    folder="$out/${shooter#*:}$size"
    SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 ${size}x24" "$program" "$folder"
    SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 ${size}x24" \
      bash tests/apps/with_window_manager.sh "$program" "$folder-openbox"
  done
done
