#!/usr/bin/env bash
# The real program in a real X server at a scale factor (QT_SCALE_FACTOR, as on a 4K laptop at 2):
# screenshots of the title and of the table show, pixel for pixel, the art drawn for that scale: the
# title picture, the composed portrait, the card back and a card face.
# Usage: hidpi_pictures.sh <varnok executable> <scale 1 or 2> <folder of the built-in pictures (res/)>
#        [folder to keep the screenshots in]
#        (run in an X server with a screen large enough for the table at that scale)
set -euo pipefail
program=$1
scale=$2
res=$3
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
shots=${4:-$work}
export XDG_CONFIG_HOME=$work
export XDG_DATA_HOME=$XDG_CONFIG_HOME/data # replaced records and the journal of play, not the user's
unset QT_QPA_PLATFORM
export QT_SCALE_FACTOR=$scale
dat=$(dirname "$program")/Dat
suffix=""
[ "$scale" = 1 ] || suffix="@${scale}x"

"$program" &
pid=$!

fail() { echo "FAIL (scale $scale): $*" >&2; exit 1; }

# shellcheck source=tests/e2e/windows.sh
source "$(dirname "$0")/windows.sh" # window SIZE: the window of $pid with that size
px() { echo $(($1 * scale)); } # layout pixels to device pixels
# Clicks at layout pixels, in place of the shared click at device pixels.
click() { xdotool mousemove --window "$1" "$(px "$2")" "$(px "$3")" click 1; sleep "${4:-0.5}"; }
# Screenshot of the window's client area, in device pixels.
shoot() {
    local x y
    x=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print $NF}')
    y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ {print $NF}')
    import -window root -crop "$(px "$3")x$(px "$4")+$x+$y" +repage "$shots/$2"
}
# Pixels of a screenshot's rectangle (layout pixels) that differ from the same rectangle of a picture.
differs() { # shot picture left top width height [picture's left top]
    local geometry
    geometry="$(px "$5")x$(px "$6")"
    convert "$shots/$1" -crop "$geometry+$(px "$3")+$(px "$4")" +repage "$work/a.png"
    convert "$2" -crop "$geometry+$(px "${7:-$3}")+$(px "${8:-$4}")" +repage "$work/b.png"
    compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true
}

title=$(window "$(px 395)x$(px 280)") || fail "no title screen"
sleep 1
shoot "$title" "title.png" 395 280
# The name of the game in the top left corner, away from the items and the balloons.
n=$(differs title.png "$res/title$suffix.png" 0 0 150 70)
[ "$n" = 0 ] || fail "the title picture differs in $n pixels"

click "$title" 185 84     # NEW
click "$title" 185 84 1.5 # ミルハ
table=$(window "$(px 770)x$(px 493)") || fail "no table"
sleep 1
shoot "$table" "table_ready.png" 770 493

# The portrait at rest: the figure of the portrait file on ミルハ's colour, composed at this scale.
w=$(px 250) h=$(px 300)
convert "$dat/miruha$suffix.dat" -crop "${w}x$h+0+0" +repage "$work/figure.png"
convert "$dat/miruha$suffix.dat" -crop "${w}x$h+$w+0" +repage -negate "$work/mask.png"
convert -size "${w}x$h" "xc:rgb(255,192,255)" "$work/figure.png" "$work/mask.png" -composite "$work/face.png"
n=$(differs table_ready.png "$work/face.png" 520 0 250 300 0 0)
[ "$n" = 0 ] || fail "the portrait differs in $n pixels"

click "$table" 268 288 # START
for _ in 1 2; do click "$table" 50 160; done # the ante line
shoot "$table" "table_bet.png" 770 493
n=$(differs table_bet.png "$dat/card$suffix.dat" 0 0 100 140 0 0)
[ "$n" = 0 ] || fail "the opponent's first card is not the card back ($n pixels differ)"
found=""
for file in "$dat"/*_*"$suffix".dat; do
    [ "$scale" != 1 ] || [[ "$file" != *@* ]] || continue
    if [ "$(differs table_bet.png "$file" 0 352 100 140 0 0)" = 0 ]; then
        found=$file
        break
    fi
done
[ -n "$found" ] || fail "the player's first card is none of the card faces drawn at this scale"
echo "player's first card: $(basename "$found")"
echo "1 passed, 0 failed"
