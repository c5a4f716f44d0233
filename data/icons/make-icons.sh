#!/bin/sh
# Draws the application icon, orvane-SIZE.png for the usual hicolor sizes: the initial O
# on a square of green board with copper traces, pads and a row of test-nail diamonds.
# Needs ImageMagick's convert and the DejaVu fonts. Run it from anywhere.
set -eu
cd "$(dirname "$0")"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf

nails=""
for x in 48 88 128 168 208; do
  nails="$nails polygon $x,214 $((x + 9)),223 $x,232 $((x - 9)),223"
done

convert -size 256x256 xc:none \
  -fill '#0b5d3b' -stroke '#d9b44a' -strokewidth 6 -draw 'roundrectangle 8,8 247,247 36,36' \
  -stroke '#c98a3a' -strokewidth 8 -fill none \
  -draw 'polyline 40,44 96,44 120,68' -draw 'polyline 216,44 216,120 196,140' \
  -draw 'polyline 40,188 90,188 110,168' \
  -stroke none -fill '#d9b44a' -draw 'circle 40,44 50,44' -draw 'circle 40,188 50,188' \
  -draw 'circle 216,44 226,44' \
  -fill '#7fe0a0' -draw "$nails" \
  -font "$font" -pointsize 150 -gravity center -fill '#00000090' -annotate +5-1 'O' \
  -fill '#ffffff' -annotate +0-6 'O' \
  -depth 8 -strip orvane-256.png

for size in 16 24 32 48 64 128; do
  convert orvane-256.png -resize "${size}x${size}" -depth 8 -strip "orvane-$size.png"
done
