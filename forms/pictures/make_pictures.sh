#!/bin/sh
# Draws the pictures of Vesokat: the four photographs of the about page,
# the sponsor's banner under the page frame and the program icon.
# Everything is drawn from gradients, shapes and seeded noise, so running the
# script again gives the same files; it overwrites the pictures beside it.
#
# Needs ImageMagick 6's convert (Debian: imagemagick), the DejaVu fonts
# (Debian: fonts-dejavu-core) and awk.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
cd "$here"

CONVERT=${CONVERT:-convert}
FONT_DIR=${FONT_DIR:-/usr/share/fonts/truetype/dejavu}
BOLD="$FONT_DIR/DejaVuSans-Bold.ttf"
REGULAR="$FONT_DIR/DejaVuSans.ttf"
"$CONVERT" -version 2>/dev/null | grep -q ImageMagick ||
  { echo "ImageMagick's convert is missing (apt-get install imagemagick)" >&2; exit 1; }
for f in "$BOLD" "$REGULAR"; do
  [ -r "$f" ] || { echo "font $f is missing (apt-get install fonts-dejavu-core)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM

# The photographs are drawn four times larger than their final size and
# shrunk at the end, which smooths every edge.
S=4

# awk helpers shared by the layouts: a small random generator of our own
# (the same numbers under every awk) and a clamp to 0..255.
AWK_LIB='
function rnd() { SEED = (SEED * 16807) % 2147483647; return SEED / 2147483647 }
function c(v) { v = int(v); if (v > 255) v = 255; if (v < 0) v = 0; return v }
'

# Monochrome noise the size of the image, soft-light blended later.
noise() { # width height seed blur
  "$CONVERT" -size "$1x$2" xc:gray50 -seed "$3" +noise Random \
    -channel R -separate +channel "$@"
}

# Last step of every photograph: shrink to the final size, add a fine film
# grain, write a baseline 24-bit JPEG without metadata.
finish_jpeg() { # big.png width height seed out.jpg
  "$CONVERT" "$1" -resize "$2x$3!" \
    \( +clone -fill gray50 -colorize 100 -seed "$4" -attenuate 0.35 +noise Gaussian -colorspace gray \) \
    -compose Overlay -composite \
    -alpha off -strip -type TrueColor -interlace none -sampling-factor 2x2 -quality 85 \
    "JPEG:$work/out.jpg"
  mv "$work/out.jpg" "$5"
}

# ---------------------------------------------------------------------------
# Steel sheets: a stack on wooden blocks in a hall, seen a little from above.
make_sheets() {
  W=$((162*S)); H=$((84*S))
  "$CONVERT" -size "${W}x$((H*45/100))" gradient:'#4f565d-#737980' \
    -size "${W}x$((H-H*45/100))" gradient:'#6f675d-#3e3832' -append \
    \( -size "${W}x${H}" xc:gray50 -seed 3 +noise Random -channel R -separate +channel \
       -blur 0x10 -auto-level -level -60%,160% \) \
    -compose SoftLight -composite "$work/sheets_bg.png"
  awk -v W=$W -v H=$H "$AWK_LIB"'
  BEGIN { SEED = 5
    n = 15; t = 9; x0 = 40; x1 = W - 130; yt = int(H * 0.40); dx = 64; dy = -56
    yb = yt + n * t
    printf "SHADOW polygon %d,%d %d,%d %d,%d %d,%d\n", x0-10,yb+4, x1+30,yb+4, x1+dx+90,yb+dy+30, x0+dx,yb+dy+10
    # wooden blocks under the stack
    for (q = 0; q < 3; q++) { bx = x0 + 40 + q * (x1 - x0 - 100) / 2
      printf "fill #5e4632 polygon %d,%d %d,%d %d,%d %d,%d\n", bx,yb, bx+dx*0.9,yb+dy*0.9, bx+dx*0.9,yb+dy*0.9+16, bx,yb+16
      printf "fill #8a6a4a rectangle %d,%d %d,%d\n", bx,yb, bx+34,yb+16
      printf "fill #6e5238 rectangle %d,%d %d,%d\n", bx,yb+12, bx+34,yb+16 }
    # the sheets, bottom one first; each a little longer or shorter
    for (k = n - 1; k >= 0; k--) {
      y = yt + k * t; a = x0 + int((rnd() - 0.5) * 20); e = x1 + int((rnd() - 0.5) * 20)
      g = 130 + int(rnd() * 34); r = g - 6 + int(rnd() * 6); b = g + 8
      if (rnd() < 0.12) { r = g + 14; b = g - 6 }
      # right end, going back
      printf "fill rgb(%d,%d,%d) polygon %d,%d %d,%d %d,%d %d,%d\n", c(r*0.62),c(g*0.62),c(b*0.62), e,y, e+dx,y+dy, e+dx,y+dy+t, e,y+t
      printf "fill rgb(%d,%d,%d) polygon %d,%d %d,%d %d,%d %d,%d\n", c(r*0.85),c(g*0.85),c(b*0.85), e,y, e+dx,y+dy, e+dx,y+dy+2, e,y+2
      printf "fill rgb(%d,%d,%d) polygon %d,%d %d,%d %d,%d %d,%d\n", c(r*0.3),c(g*0.3),c(b*0.3), e,y+t-2, e+dx,y+dy+t-2, e+dx,y+dy+t, e,y+t
      # front edge: lit top, body, dark gap to the next sheet
      printf "fill rgb(%d,%d,%d) rectangle %d,%d %d,%d\n", c(r),c(g),c(b), a,y, e,y+t-1
      printf "fill rgb(%d,%d,%d) rectangle %d,%d %d,%d\n", c(r+50),c(g+50),c(b+50), a,y, e,y+1
      printf "fill rgb(%d,%d,%d) rectangle %d,%d %d,%d\n", c(r*0.35),c(g*0.35),c(b*0.35), a,y+t-2, e,y+t-1
      if (k == 0) { ta = a; te = e }
    }
    printf "TOP polygon %d,%d %d,%d %d,%d %d,%d\n", ta,yt, te,yt, te+dx,yt+dy, ta+dx,yt+dy
  }' > "$work/sheets.txt"
  body=$(grep -v -e '^TOP' -e '^SHADOW' "$work/sheets.txt")
  top=$(sed -n 's/^TOP //p' "$work/sheets.txt")
  shadow=$(sed -n 's/^SHADOW //p' "$work/sheets.txt")
  # brushed steel on the top sheet, brighter towards the back
  "$CONVERT" -size "${W}x${H}" xc:gray50 -seed 8 +noise Random -channel R -separate +channel \
    -motion-blur 0x40+0 -auto-level -level -20%,120% +level-colors '#9aa2aa,#dde2e6' \
    \( -size "${W}x${H}" gradient:'#ffffff-#b0b0b0' -rotate 180 \) -compose Multiply -composite \
    \( -size "${W}x${H}" xc:black -fill white -draw "$top" \) \
    -alpha off -compose CopyOpacity -composite "$work/sheets_top.png"
  # rolling marks along the edges, only on the stack
  "$CONVERT" -size "${W}x${H}" xc:gray50 -seed 9 +noise Random -channel R -separate +channel \
    -motion-blur 0x25+0 -auto-level -level -40%,140% \
    \( -size "${W}x${H}" xc:black -fill white -draw "$body" -draw "$top" \) \
    -alpha off -compose CopyOpacity -composite "$work/sheets_grain.png"
  "$CONVERT" "$work/sheets_bg.png" \
    \( -size "${W}x${H}" xc:none -fill 'rgba(0,0,0,0.55)' -draw "$shadow" -blur 0x14 \) -compose Over -composite \
    -draw "$body" "$work/sheets_top.png" -compose Over -composite \
    "$work/sheets_grain.png" -compose Overlay -composite "$work/sheets_big.png"
  finish_jpeg "$work/sheets_big.png" 162 84 12 sheets.jpg
}

# ---------------------------------------------------------------------------
# Reinforcing bars: a tied bundle lying on the ground, cut ends to the left.
make_rebar() {
  W=$((130*S)); H=$((99*S)); BD=36; BL=900; CW=900; CH=620
  # one ribbed bar along x, lit from above: inclined ribs and a long rib
  "$CONVERT" -size "${BL}x${BD}" xc:gray -channel R -fx "
    vv=(j+0.5)/h*2-1; nz=sqrt(max(0,1-vv*vv));
    df=max(0,-0.5*vv+0.866*nz); sp=pow(df,24);
    uu=i/20+vv*0.30; ph=uu-floor(uu);
    rf=ph<0.16 ? 1.0+0.45*(1-vv) : (ph<0.30 ? 0.45 : 0.95);
    lr=abs(vv)<0.08 ? 1.25 : 1.0;
    (0.10+0.72*df*rf+0.30*sp)*lr" -separate +channel \
    +level-colors '#0d0b09,#b4aca2' \
    \( -size "${BL}x${BD}" xc:gray50 -seed 21 +noise Random -channel R -separate +channel -blur 0x4 -auto-level \
       +level-colors '#7a4526,#f2ece4' \) -compose Multiply -composite \
    \( -size "${BL}x${BD}" xc:black -channel R -fx "vv=(j+0.5)/h*2-1; max(0,min(1,(1-abs(vv))*h/2))" -separate +channel \) \
    -alpha off -compose CopyOpacity -composite "$work/bar.png"
  awk "$AWK_LIB"'BEGIN { SEED = 17
    for (k = 0; k < 13; k++)
      printf "%d %d %d %d %d %d\n", 250 + int(rnd() * 60), 140 + k * 26 + int(rnd() * 6), '"$BL"' - 20 - int(rnd() * 40),
        int(rnd() * 20), 85 + int(rnd() * 30), 90 + int(rnd() * 40) }' > "$work/bars.txt"
  # each bar with its shadow, then its cut end
  set --
  while read -r x y len off br sat; do
    set -- "$@" "(" "$work/bar.png" -crop "${len}x${BD}+${off}+0" +repage -modulate "$br,$sat" \
      "(" +clone -background black -shadow 75x5+0+7 ")" +swap -background none -layers merge +repage ")" \
      -geometry "+$((x-10))+$((y-8))" -composite \
      -fill '#a39d95' -stroke '#3e3a36' -strokewidth 1.5 -draw "ellipse $x,$((y+BD/2)) 7,$((BD/2-1)) 0,360"
  done < "$work/bars.txt"
  # gravel ground, the bars, a wire tie; turned and cut to size
  "$CONVERT" -size "${CW}x${CH}" xc:gray50 -seed 23 +noise Random -channel R -separate +channel -blur 0x2 -auto-level \
    +level-colors '#2a2622,#7a7068' \
    \( -size "${CW}x${CH}" xc:gray50 -seed 24 +noise Random -channel R -separate +channel -blur 0x25 -auto-level \) \
    -compose Overlay -composite -compose Over "$@" +repage \
    -stroke '#1e1b19' -strokewidth 7 -fill none -draw "path 'M 556,150 C 580,270 545,400 566,505'" \
    -stroke '#9c968e' -strokewidth 2 -draw "path 'M 553,150 C 577,270 542,400 563,505'" \
    -background '#2a2622' -rotate -24 +repage -gravity center -crop "${W}x${H}+0+0" +repage \
    "$work/rebar_big.png"
  finish_jpeg "$work/rebar_big.png" 130 99 25 rebar.jpg
}

# ---------------------------------------------------------------------------
# Angle bars: two tiers on a rack, seen from the ends; each nest of angles
# lies ridge up, the bars going back into the dark.
make_angles() {
  W=$((174*S)); H=$((121*S))
  draw=$(awk -v W=$W -v H=$H "$AWK_LIB"'
  # a point turned by the current angle around (RX, RY)
  function P(px, py) { return sprintf("%.1f,%.1f", RX+(px-RX)*CO-(py-RY)*SI, RY+(px-RX)*SI+(py-RY)*CO) }
  function angle(cx, ay, a, t, dx, dy, r, g, b, rot,   q, u) {
    q = a / sqrt(2); u = t / sqrt(2); RX = cx; RY = ay + q / 2; CO = cos(rot); SI = sin(rot)
    # the outer faces going back, up and to the right
    printf "fill rgb(%d,%d,%d) polygon %s %s %s %s %s %s\n", c(r*0.40),c(g*0.40),c(b*0.40), \
      P(cx-q,ay+q), P(cx,ay), P(cx+q,ay+q), P(cx+q+dx,ay+q+dy), P(cx+dx,ay+dy), P(cx-q+dx,ay+q+dy)
    printf "fill rgb(%d,%d,%d) polygon %s %s %s %s\n", c(r*0.60),c(g*0.60),c(b*0.60), \
      P(cx,ay), P(cx+q,ay+q), P(cx+q+dx,ay+q+dy), P(cx+dx,ay+dy)
    # the cut end
    printf "fill rgb(%d,%d,%d) stroke rgb(%d,%d,%d) stroke-width 1.5 polygon %s %s %s %s %s %s\n", \
      c(r),c(g),c(b), c(r*0.45),c(g*0.45),c(b*0.45), \
      P(cx,ay), P(cx+q,ay+q), P(cx+q-u,ay+q+u), P(cx,ay+2*u), P(cx-q+u,ay+q+u), P(cx-q,ay+q)
    # light on the upper edge of the cut
    printf "stroke rgb(%d,%d,%d) stroke-width 2 fill none polyline %s %s %s\nstroke none\n", c(r*1.3),c(g*1.3),c(b*1.3), \
      P(cx-q+2,ay+q), P(cx,ay+2), P(cx+q-2,ay+q)
  }
  BEGIN { SEED = 31; a = 124; t = 17; q = a / sqrt(2); dx = 20; dy = -24
    ytier[0] = H - 6; ytier[1] = H - 6 - 232
    for (tr = 1; tr >= 0; tr--) {
      yb = ytier[tr]
      printf "fill #6b4f36 rectangle 0,%d %d,%d\nfill #8c6a4a rectangle 0,%d %d,%d\n", yb, W, yb+14, yb, W, yb+3
      for (k = 0; k < 5; k++) {
        cx = 10 + k * (2 * q + 8) - tr * 55 + (rnd() - 0.5) * 8
        m = 4 + int(rnd() * 2); rot0 = (rnd() - 0.5) * 0.10
        for (n = 0; n < m; n++) {
          ay = yb - q - t / sqrt(2) - n * (t * sqrt(2) + 3) + (rnd() - 0.5) * 2
          g = 140 + int(rnd() * 50); r = g + 2; b = g + 8
          if (rnd() < 0.15) { g = g - 25; r = g + 38; b = g - 30 }
          angle(cx + n * rot0 * 14 + (rnd() - 0.5) * 4, ay, a, t, dx, dy, r, g, b, rot0 + (rnd() - 0.5) * 0.04)
        }
      }
    }
  }')
  "$CONVERT" -size "${W}x${H}" gradient:'#2b2825-#171513' \
    \( -size "${W}x${H}" xc:gray50 -seed 33 +noise Random -channel R -separate +channel -blur 0x8 -auto-level -level -50%,150% \) \
    -compose SoftLight -composite -draw "$draw" \
    \( -size "${W}x${H}" xc:gray50 -seed 34 +noise Random -channel R -separate +channel -motion-blur 0x12+45 -auto-level -level -30%,130% \) \
    -compose SoftLight -composite \
    \( -size "${W}x${H}" radial-gradient:'#ffffff-#606060' -resize 130%x130% -gravity center -crop "${W}x${H}+0+0" +repage \) \
    -compose Multiply -composite "$work/angles_big.png"
  finish_jpeg "$work/angles_big.png" 174 121 35 angles.jpg
}

# ---------------------------------------------------------------------------
# Pipe ends: a pile of pipes on a light background, lit from the upper left.
# Each end is drawn by itself: the cut ring and the inside of the pipe, whose
# far opening sits towards the middle of the picture.
make_pipes() {
  W=$((195*S)); H=$((128*S)); R=46; R0=0.826; D=$((2*R+2))
  "$CONVERT" -size "${D}x${D}" xc:black -channel R \
    -fx "cc=(w-1)/2; max(0,min(1,$R-hypot(i-cc,j-cc)+0.5))" -separate +channel "$work/pipe_mask.png"
  awk -v W=$W -v H=$H -v R=$R "$AWK_LIB"'BEGIN { SEED = 7
    for (k = 0; k < 5; k++) { cnt = 8 - k; y = H - 34 - R - k * 80.6
      for (q = 0; q < cnt; q++) { x = W / 2 - (cnt - 1) * 93 / 2 + q * 93 + (rnd() - 0.5) * 3
        printf "%d %d %.3f %.3f %d\n", x - R - 1, y - R - 1, (W / 2 - x) / W * 1.5, (H * 0.3 - y) / H * 0.9, 86 + int(rnd() * 26) } } }' \
    > "$work/pipes.txt"
  n=0; set --; shadows=""
  while read -r gx gy ox oy br; do
    n=$((n+1))
    # ss: how deep inside the pipe a point of its inside lies (0 at the
    # rim, 1 at the far opening), from the circles of equal depth
    "$CONVERT" -size "${D}x${D}" xc:gray -channel R -fx "
      cc=(w-1)/2; px=(i-cc)/$R; py=(j-cc)/$R; dd=hypot(px,py)+0.0001;
      lt=-(px+py)/(dd*1.4142);
      ring=0.60+0.12*lt + (dd>0.95 ? 0.22*lt : 0) + (dd<$R0+0.04 ? -0.25*lt : 0);
      ox=$ox; oy=$oy; kk=0.9;
      aa=ox*ox+oy*oy-$R0*$R0*kk*kk; bb=-2*(px*ox+py*oy)+2*$R0*$R0*kk; ca=dd*dd-$R0*$R0;
      ss=(-bb+sqrt(max(0,bb*bb-4*aa*ca)))/(2*aa);
      nx=px-ox*ss; ny=py-oy*ss; nn=hypot(nx,ny)+0.0001;
      lit=0.5+0.5*(nx+ny)/(nn*1.4142);
      wall=0.035+0.62*exp(-2.2*ss)*(0.25+0.75*lit);
      inner=ss>1 ? 0.30 : wall;
      dd<$R0 ? inner : ring" -separate +channel \
      "$work/pipe_mask.png" -alpha off -compose CopyOpacity -composite \
      +level-colors '#0b0d10,#eef2f6' "$work/pipe$n.png"
    shadows="$shadows $work/pipe$n.png -geometry +$((gx+7))+$((gy+9)) -composite"
    set -- "$@" "(" "$work/pipe$n.png" -modulate "$br,70" ")" -geometry "+$gx+$gy" -composite
  done < "$work/pipes.txt"
  # soft shadow of the whole pile (the file names hold no blanks)
  # shellcheck disable=SC2086
  "$CONVERT" -size "${W}x${H}" xc:none $shadows +geometry -alpha extract -blur 0x9 \
    \( -size "${W}x${H}" xc:black \) +swap -alpha off -compose CopyOpacity -composite \
    -channel A -evaluate multiply 0.5 +channel "$work/pipes_shadow.png"
  "$CONVERT" -size "${W}x${H}" gradient:'#f6f5f1-#d9d6ce' \
    \( -size "${W}x80" xc:none -fill 'rgba(0,0,0,0.35)' -draw "ellipse $((W/2)),40 $((W/2-10)),16 0,360" -blur 0x12 \) \
    -geometry "+0+$((H-78))" -compose Over -composite +geometry \
    "$work/pipes_shadow.png" -compose Over -composite \
    -compose Over "$@" "$work/pipes_big.png"
  finish_jpeg "$work/pipes_big.png" 195 128 11 pipes.jpg
}

# ---------------------------------------------------------------------------
# The sponsor's banner: 257 x 41, 256 colours, uncompressed Windows BMP.
make_banner() {
  W=257; H=41
  "$CONVERT" -size "${H}x${W}" gradient:'#0a3a78-#2a86c8' -rotate 90 \
    \( -size "${W}x${H}" gradient:'#ffffff-#000000' \) -compose SoftLight -composite \
    -fill '#c9d3dc' -stroke '#1c2a38' -strokewidth 1 \
    -draw "polygon 7,7 33,7 33,12 23,12 23,29 33,29 33,34 7,34 7,29 17,29 17,12 7,12" \
    -stroke none -fill '#f4f8fb' -draw "line 8,8 32,8" -draw "line 18,13 18,28" \
    -font "$BOLD" -pointsize 12 -fill '#06203f' -annotate +50+19 'Металлопрокат — выгодно!' \
    -fill '#ffffff' -annotate +49+18 'Металлопрокат — выгодно!' \
    -font "$REGULAR" -pointsize 9 -fill '#ffe27a' -annotate +63+32 'листы · трубы · арматура · уголок' \
    -fill none -stroke '#04162e' -draw "rectangle 0,0 $((W-1)),$((H-1))" \
    -stroke '#7fb6e6' -draw "rectangle 1,1 $((W-2)),$((H-2))" \
    "$work/banner.png"
  "$CONVERT" "$work/banner.png" -alpha off -dither FloydSteinberg -colors 256 -type Palette \
    -compress None "BMP3:$work/banner.bmp"
  mv "$work/banner.bmp" banner.bmp
}

# ---------------------------------------------------------------------------
# The icon: an I-beam section in steel, 32 x 32 and 16 x 16, 32-bit with
# alpha. Each size is drawn on its own pixel grid, eight times larger.
icon_image() { # size out flange top bottom left right web-left web-right outline(1/8 px)
  n=$1; k=8; N=$((n*k)); f=$3
  pts="$(($6*k)),$(($4*k)) $(($7*k)),$(($4*k)) $(($7*k)),$((($4+f)*k)) $(($9*k)),$((($4+f)*k)) \
$(($9*k)),$((($5-f)*k)) $(($7*k)),$((($5-f)*k)) $(($7*k)),$(($5*k)) $(($6*k)),$(($5*k)) \
$(($6*k)),$((($5-f)*k)) $(($8*k)),$((($5-f)*k)) $(($8*k)),$((($4+f)*k)) $(($6*k)),$((($4+f)*k))"
  "$CONVERT" -size "${N}x${N}" -define gradient:angle=135 gradient:'#f4f7fa-#5d6a77' \
    \( -size "${N}x${N}" xc:black -fill white -draw "polygon $pts" \) \
    -alpha off -compose CopyOpacity -composite -compose Over \
    -fill none -stroke '#1f2933' -strokewidth "${10}" -draw "polygon $pts" \
    \( +clone -background black -shadow "40x$((k/2))+$k+$k" \) +swap -background none -layers merge +repage \
    -crop "${N}x${N}+0+0" +repage -resize "${n}x${n}" "$2"
}
make_icon() {
  icon_image 32 "$work/icon32.png" 6 3 29 3 29 12 20 12
  icon_image 16 "$work/icon16.png" 3 2 14 1 15 6 10 8
  "$CONVERT" "$work/icon32.png" "$work/icon16.png" "ICO:$work/vesokat.ico"
  mv "$work/vesokat.ico" vesokat.ico
}

make_sheets
make_rebar
make_angles
make_pipes
make_banner
make_icon
echo "pictures written to $here"
