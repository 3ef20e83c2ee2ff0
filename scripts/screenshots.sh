#!/usr/bin/env bash
# Writes a picture of every screen, in real windows under Xvfb, at 800 x 600 and 1024 x 768:
# bash scripts/screenshots.sh [output folder]
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-build/screenshots}")"
bash scripts/build.sh release >/dev/null
program_folder=build/release/src/apps/VelomarOrvanne
screens=(chonde nhapbaodanh1 nhapbaodanh Form1 password thutuc THITHUCHANH thuchanh2 nen socau ontap frhoc dayluat
         thi thib thongbao1 ketquathi ketquathiA1 thiA1 thiBA1 thongbao1A1 thi2 THI2B ketquathi2 thi2A1 ketquathi2A1)
for size in 800x600 1024x768; do
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 ${size}x24" \
    "$program_folder/shoot_screens" "$out/$size" "${screens[@]}"
done
