#!/usr/bin/env bash
# Keys held down for 1.2 s in a real X server, whose repeats come as a release and a press with one
# timestamp (most of them unmarked by Qt 6.4): each acts once, except ↑ in the stake box, which steps
# on. Key by key and screen; what the table shows is read over AT-SPI (atspi_state.py).
# Usage (a session bus, an X server and the accessibility bus around it):
#   dbus-run-session -- with_xserver.sh 1280x1024x24 atspi_session.sh held_keys.sh <varnok executable>
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/lib.sh"

key() {
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    xdotool key --clearmodifiers "$2"
    sleep "${3:-0.6}"
}
hold() {
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    xdotool keydown "$2"
    sleep 1.2
    xdotool keyup "$2"
    sleep 0.8
}
state() { /usr/bin/python3 "$here/atspi_state.py" | grep "^$1=" | cut -d= -f2-; }
expect() { # what, expected, why
    local seen
    seen=$(state "$1")
    [ "$seen" = "$2" ] || fail "$3: $1 is '$seen', not '$2'"
}

title=$(window 395x280) || fail "no title screen"
hold "$title" Return # on NEW, lit from the start
showing 770x493 && fail "Return held on NEW went on through the opponent list to the table"
showing 395x280 || fail "Return held on NEW closed the title screen"
key "$title" Return # the first opponent, lit as the list comes
table=$(window 770x493) || fail "no table"

hold "$table" s
expect line 1 "S held at START"
hold "$table" Return
expect line 0 "Return held on the ante line"
expect panel "掛け金を賭ける" "Return held from the line into the Bet panel"
before=$(state stake)
hold "$table" Up
after=$(state stake)
[ "$after" -gt $((before + 1)) ] || fail "Up held in the stake box stepped from $before to $after only"
key "$table" b
expect panel "カードの交換" "B"
hold "$table" 1
state card1 | grep -q "（交換）" || fail "1 held: the first card is not pushed up once"
hold "$table" space # DRAW has the focus: the opponent's turn, whose line the repeats must not close
expect line 1 "Space held on DRAW"
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "1 passed, 0 failed"
