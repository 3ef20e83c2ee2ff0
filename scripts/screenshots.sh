#!/usr/bin/env bash
# Writes a picture of every screen of both programs, in real windows under Xvfb, at 800 x 600
# and 1024 x 768: bash scripts/screenshots.sh [output folder]
# (the 405-question edition's pictures go to <folder>/405/<size>).
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-build/screenshots}")"
bash scripts/build.sh release >/dev/null
apps=build/release/src/apps
screens=(chonde nhapbaodanh1 nhapbaodanh Form1 password thutuc THITHUCHANH thuchanh2 nen socau ontap frhoc hoca1 dayluat
         thi thib thongbao1 ketquathi ketquathiA1 thiA1 thiBA1 thongbao1A1)
screens405=(flash chonde nhapbaodanh1 nhapbaodanh kiemtra Form1 password thutuc THITHUCHANH socau nen chodoi Form2
            hienketqua ontap frhoc dayluat)
for size in 800x600 1024x768; do
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 ${size}x24" \
    "$apps/VelomarOrvanne/shoot_screens" "$out/$size" "${screens[@]}"
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 ${size}x24" \
    "$apps/Velomar/shoot_screens_405" "$out/405/$size" "${screens405[@]}"
done
