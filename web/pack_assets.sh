#!/usr/bin/env bash
# Intent: lay out the game's assets as the browser version downloads them: everything as the game
# made it, but its sounds and music as Ogg Vorbis, a tenth of the size of the WAV files (in the
# browser the game reads the .ogg files).
#
# Usage: web/pack_assets.sh ASSETS_FOLDER OUT_FOLDER
set -euo pipefail
assets=${1:?usage: pack_assets.sh ASSETS_FOLDER OUT_FOLDER}
out=${2:?usage: pack_assets.sh ASSETS_FOLDER OUT_FOLDER}
rm -rf "$out"
cp -r "$assets" "$out"
shopt -s nullglob
for wav in "$out"/Music/*.wav "$out"/Sound/*.wav; do
  oggenc --quiet --quality 4 --output "${wav%.wav}.ogg" "$wav"
  rm "$wav"
done
