#!/bin/sh
# Draws the About box logo, Logo.png (284 x 130 pixels: the picture box at 96 DPI): the
# name on a piece of green board with copper traces, an IC, pads and test-nail diamonds.
# Needs ImageMagick's convert and the DejaVu fonts. Run it from anywhere.
set -eu
cd "$(dirname "$0")"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf

nails=""
for x in 20 44 68 92 116 140 164 188 212 236 260; do
  nails="$nails polygon $x,112 $((x + 5)),117 $x,122 $((x - 5)),117"
done

pins=""
for x in 206 218 230 242; do
  pins="$pins rectangle $x,22 $((x + 4)),28 rectangle $x,80 $((x + 4)),86"
done

convert -size 284x130 xc:none \
  -fill '#0b5d3b' -stroke '#d9b44a' -strokewidth 2 -draw 'roundrectangle 2,2 281,127 14,14' \
  -stroke '#c98a3a' -strokewidth 3 -fill none \
  -draw 'polyline 18,20 150,20 168,38 200,38' \
  -draw 'polyline 18,96 170,96 186,70 200,70' \
  -draw 'polyline 266,20 266,96 230,96' \
  -stroke none -fill '#1b1b1b' -draw 'rectangle 200,28 254,80' \
  -fill '#e8e8e8' -draw "$pins" \
  -fill '#d9b44a' -draw 'circle 18,20 23,20' -draw 'circle 18,96 23,96' \
  -draw 'circle 266,20 271,20' -draw 'circle 230,96 235,96' \
  -fill '#7fe0a0' -draw "$nails" \
  -font "$font" -pointsize 38 -fill '#00000090' -annotate +22+77 'Orvane' \
  -fill '#ffffff' -annotate +20+75 'Orvane' \
  -depth 8 -strip Logo.png
