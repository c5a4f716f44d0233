#!/usr/bin/env bash
# Draws the banner of the main window (banner.png, 900 x 133 pixels): the name Orvane on a
# circuit-board motif of traces, pads, vias and a chip outline. Needs ImageMagick's convert
# and the DejaVu fonts. Run it from anywhere; it writes beside itself.
set -euo pipefail
cd "$(dirname "$0")"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
copper='#c8a040'

traces=""
for y in 18 38 96 116; do
  traces+=" line 0,$y 250,$y line 250,$y 270,$((y < 66 ? y + 20 : y - 20))"
  traces+=" line 630,$((y < 66 ? y + 20 : y - 20)) 650,$y line 650,$y 900,$y"
done
pads=""
for x in 40 80 120 160 200 700 740 780 820 860; do
  pads+=" rectangle $((x - 5)),60 $((x + 5)),73"
done
vias=""
for x in 250 650; do
  for y in 18 38 96 116; do vias+=" circle $x,$y $((x + 4)),$y"; done
done

convert -size 900x133 gradient:'#0b4a2a-#06301b' \
  -stroke '#1d6b40' -strokewidth 1 -fill none \
  -draw "$(for x in $(seq 0 30 900); do printf 'line %d,0 %d,133 ' "$x" "$x"; done)" \
  -stroke "$copper" -strokewidth 3 -draw "$traces" \
  -stroke none -fill "$copper" -draw "$pads" \
  -stroke "$copper" -strokewidth 3 -fill '#06301b' -draw "$vias" \
  -stroke '#e0e0e0' -strokewidth 2 -fill '#1a1a1a' -draw "roundrectangle 290,14 610,119 6,6" \
  -stroke none -fill '#e0e0e0' \
  -draw "$(for x in $(seq 300 20 600); do printf 'rectangle %d,6 %d,14 rectangle %d,119 %d,127 ' \
            "$x" "$((x + 8))" "$x" "$((x + 8))"; done)" \
  -font "$font" -fill white -pointsize 64 -gravity center -annotate +0-10 'Orvane' \
  -fill "$copper" -pointsize 15 -annotate +0+38 'BOARD  VIEWER' \
  -depth 8 -strip banner.png
