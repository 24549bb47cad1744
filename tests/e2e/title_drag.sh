#!/usr/bin/env bash
# The title window has no frame and, here, no window manager to move it: it opens in the middle of
# the screen, follows a drag of its picture, and a drag that begins and ends on NEW chooses nothing
# (END, clicked afterwards where it stands, still ends the program; after NEW an opponent stands
# there). (run in an X server: scripts/with_xserver.sh)
# Usage: title_drag.sh <varnok executable>
set -euo pipefail
program=$1
source "$(dirname "$0")/lib.sh"

place() { xdotool getwindowgeometry "$1" | sed -n 's/^ *Position: \([0-9-]*\),\([0-9-]*\).*/\1 \2/p'; }
# Presses at (x, y) of the window, moves the pointer by (dx, dy) in ten steps and releases it.
drag() {
    xdotool mousemove --window "$1" "$2" "$3" mousedown 1
    sleep 0.1
    for _ in $(seq 10); do
        xdotool mousemove_relative -- "$(($4 / 10))" "$(($5 / 10))"
        sleep 0.05
    done
    xdotool mouseup 1
    sleep 0.6 # longer than the double-click interval
}

title=$(window 395x280) || fail "no title screen"
read -r x y < <(place "$title")
read -r width height < <(xdotool getdisplaygeometry)
[ $((x * 2 + 395 - width)) -ge -2 ] && [ $((x * 2 + 395 - width)) -le 2 ] &&
    [ $((y * 2 + 280 - height)) -ge -2 ] && [ $((y * 2 + 280 - height)) -le 2 ] ||
    fail "the title opened at $x,$y, not in the middle of a ${width}x$height screen"

drag "$title" 40 250 150 -100 # by the bare picture
read -r x2 y2 < <(place "$title")
[ "$x2,$y2" = "$((x + 150)),$((y - 100))" ] || fail "dragged by 150,-100 from $x,$y, the title stands at $x2,$y2"

drag "$title" 185 84 -100 60 # from NEW, and the window carries NEW along under the pointer
read -r x3 y3 < <(place "$title")
[ "$x3,$y3" = "$((x2 - 100)),$((y2 + 60))" ] || fail "dragged from NEW, the title stands at $x3,$y3"
click "$title" 185 148 # END, unless the drag chose NEW
expect_exit "END after the drags"
echo "1 passed, 0 failed"
