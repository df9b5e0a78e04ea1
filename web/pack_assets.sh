#!/usr/bin/env bash
# Intent: lay out the game's assets as the browser version downloads them: everything as the game
# made it, but the music as Ogg Vorbis, a tenth of the size of the WAV tracks (the music player takes
# a track's .ogg before its .wav).
#
# Usage: web/pack_assets.sh ASSETS_FOLDER OUT_FOLDER
set -euo pipefail
assets=${1:?usage: pack_assets.sh ASSETS_FOLDER OUT_FOLDER}
out=${2:?usage: pack_assets.sh ASSETS_FOLDER OUT_FOLDER}
rm -rf "$out"
cp -r "$assets" "$out"
shopt -s nullglob
for track in "$out"/Music/*.wav; do
  oggenc --quiet --quality 4 --output "${track%.wav}.ogg" "$track"
  rm "$track"
done
