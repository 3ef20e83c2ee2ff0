#!/usr/bin/env bash
# Writes a picture of every screen, in real windows under Xvfb, at 800 x 600 and 1024 x 768,
# without and with a window manager:
# bash scripts/screenshots.sh [output folder]
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-build/screenshots}")"
bash scripts/build.sh release >/dev/null
program_folder=build/release/src/apps/VelomarOrvanne
# Each size with no window manager and under openbox; a window that leaves the screen is reported.
for size in 800x600 1024x768; do
  SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 ${size}x24" \
    "$program_folder/shoot_screens" "$out/$size"
  SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 ${size}x24" \
    bash tests/apps/with_window_manager.sh "$program_folder/shoot_screens" "$out/$size-openbox"
done
