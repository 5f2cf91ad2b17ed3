#!/bin/sh
# Draws the picture of Vuvud's window: the side view of a truncated cone
# lying on its axis (a grey trapezoid, the larger end on the left), the
# dimension line of its length "Длина L" above it, and the heights of its
# ends, each marked "Диаметр" (written top to bottom) with "D1" and "D2".
# Writes drawing.jpg, 400 x 300, baseline JPEG without metadata. Running it
# again gives the same file. Needs ImageMagick's convert (Debian:
# imagemagick) and the DejaVu fonts (Debian: fonts-dejavu-core).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
cd "$here"

CONVERT=${CONVERT:-convert}
FONT_DIR=${FONT_DIR:-/usr/share/fonts/truetype/dejavu}
FONT="$FONT_DIR/DejaVuSans.ttf"
[ -r "$FONT" ] || { echo "missing font $FONT (install fonts-dejavu-core)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

# Drawn four times larger than the final size and shrunk at the end, which
# smooths every edge. Coordinates below are those of the final picture.
S=4
s() { echo $(($1 * S)); }

# The cone: larger end x=95, y 95..245; smaller end x=315, y 130..210;
# axis at y=170.
XL=95; XR=315; YC=170; HL=75; HR=40

# Horizontal arrow pair on y from x1 to x2, vertical pair on x from y1 to y2.
harrows() { # y x1 x2
  echo "polygon $(s $2),$(s $1) $(s $(($2 + 9))),$(s $1 | awk -v S=$S '{print $1-3*S}') $(s $(($2 + 9))),$(( $(s $1) + 3 * S ))"
  echo "polygon $(s $3),$(s $1) $(s $(($3 - 9))),$(( $(s $1) - 3 * S )) $(s $(($3 - 9))),$(( $(s $1) + 3 * S ))"
}
varrows() { # x y1 y2
  echo "polygon $(s $1),$(s $2) $(( $(s $1) - 3 * S )),$(s $(($2 + 9))) $(( $(s $1) + 3 * S )),$(s $(($2 + 9)))"
  echo "polygon $(s $1),$(s $3) $(( $(s $1) - 3 * S )),$(s $(($3 - 9))) $(( $(s $1) + 3 * S )),$(s $(($3 - 9)))"
}

W=$(s 400); H=$(s 300)
TOP_L=$((YC - HL)); BOT_L=$((YC + HL)); TOP_R=$((YC - HR)); BOT_R=$((YC + HR))
DIM_Y=58; DIM_XL=58; DIM_XR=352

{
  # The outline of the body.
  echo "fill none stroke #303030 stroke-width $((2 * S))"
  echo "polygon $(s $XL),$(s $TOP_L) $(s $XR),$(s $TOP_R) $(s $XR),$(s $BOT_R) $(s $XL),$(s $BOT_L)"

  # The axis, dash-dot.
  echo "stroke #303030 stroke-width $S stroke-dasharray $((14 * S)),$((4 * S)),$((3 * S)),$((4 * S))"
  echo "line $(s 80),$(s $YC) $(s 330),$(s $YC)"
  echo "stroke-dasharray"

  # Extension lines and dimension lines, thin.
  echo "stroke #303030 stroke-width $S fill none"
  echo "line $(s $XL),$(s $((TOP_L - 4))) $(s $XL),$(s $((DIM_Y - 8)))"
  echo "line $(s $XR),$(s $((TOP_R - 4))) $(s $XR),$(s $((DIM_Y - 8)))"
  echo "line $(s $((XL - 4))),$(s $TOP_L) $(s $((DIM_XL - 8))),$(s $TOP_L)"
  echo "line $(s $((XL - 4))),$(s $BOT_L) $(s $((DIM_XL - 8))),$(s $BOT_L)"
  echo "line $(s $((XR + 4))),$(s $TOP_R) $(s $((DIM_XR + 8))),$(s $TOP_R)"
  echo "line $(s $((XR + 4))),$(s $BOT_R) $(s $((DIM_XR + 8))),$(s $BOT_R)"
  echo "line $(s $XL),$(s $DIM_Y) $(s $XR),$(s $DIM_Y)"
  echo "line $(s $DIM_XL),$(s $TOP_L) $(s $DIM_XL),$(s $BOT_L)"
  echo "line $(s $DIM_XR),$(s $TOP_R) $(s $DIM_XR),$(s $BOT_R)"
  echo "stroke none fill #303030"
  harrows $DIM_Y $XL $XR
  varrows $DIM_XL $TOP_L $BOT_L
  varrows $DIM_XR $TOP_R $BOT_R
} > "$work/shapes.mvg"

# The body: grey, lit from above (a vertical gradient inside the trapezoid).
BODY="polygon $(s $XL),$(s $TOP_L) $(s $XR),$(s $TOP_R) $(s $XR),$(s $BOT_R) $(s $XL),$(s $BOT_L)"
"$CONVERT" -size "${W}x${H}" xc:white \
  \( -size "${W}x$(s $((BOT_L - TOP_L)))" gradient:'#d2d2d2-#5e5e5e' -background white \
     -gravity NorthWest -extent "${W}x${H}-0-$(s $TOP_L)" \) \
  \( -size "${W}x${H}" xc:black -fill white -draw "$BODY" \) \
  -composite "$work/body.png"

"$CONVERT" "$work/body.png" -draw "$(cat "$work/shapes.mvg")" \
  -font "$FONT" -fill '#202020' -stroke none \
  -pointsize $((17 * S)) -gravity NorthWest \
  -annotate +$(s 170)+$(s 30) 'Длина L' \
  -pointsize $((15 * S)) \
  -annotate +$(s 64)+$(s 146) 'D1' \
  -annotate +$(s 322)+$(s 146) 'D2' \
  -pointsize $((14 * S)) \
  -annotate 90x90+$(s 46)+$(s 140) 'Диаметр' \
  -annotate 90x90+$(s 374)+$(s 140) 'Диаметр' \
  "$work/big.png"

"$CONVERT" "$work/big.png" -filter Lanczos -resize 400x300! -strip \
  -type TrueColor -interlace none -sampling-factor 1x1 -quality 92 drawing.jpg
echo "wrote $here/drawing.jpg"
