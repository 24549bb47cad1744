#!/usr/bin/env bash
# What a screen reader is told as a game is played with the keys, read over AT-SPI: the arrows on the
# title move the focus item by item; the opponent's lines, the money the player did not move, a card
# pushed up and back and the hands of the showdown come as notifications shown; the focus goes on to
# each new panel's first control. The tree is checked on each screen (atspi_tree.py).
# Usage (a session bus, an X server and the accessibility bus around it):
#   dbus-run-session -- with_xserver.sh 1280x1024x24 atspi_session.sh speech.sh <varnok executable>
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/lib.sh"
events=$config/events.txt
/usr/bin/python3 "$here/atspi_events.py" >"$events" &
listener=$!
trap 'kill "$listener" 2>/dev/null; rm -rf "$config"' EXIT
for _ in $(seq 300); do grep -q listening "$events" && break; sleep 0.1; done

key() {
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    xdotool key --clearmodifiers "$2"
    sleep "${3:-0.6}"
}
tree() { /usr/bin/python3 "$here/atspi_tree.py" "$1" || fail "the tree of $1"; }
heard() { # type, role, the start of the name
    grep -qP "^$1\t1\t$2\t$3" "$events" || { grep notification "$events" >&2; fail "never heard: $1 $2 $3"; }
}

title=$(window 395x280) || fail "no title screen"
key "$title" Down # LOAD, from NEW lit at the start
key "$title" Up   # NEW again
heard "object:state-changed:focused" label "NEW 新しく始める"
heard "object:state-changed:focused" label "LOAD 続きから始める"
tree title
key "$title" Return # NEW
heard "object:state-changed:showing" notification "対戦相手を選んでや" # the prompt, which no focus reads
key "$title" Return # the first opponent, lit as the list comes
table=$(window 770x493) || fail "no table"
tree ready
key "$table" s 1.0 # the ante line, with the money taken
heard "object:state-changed:showing" notification "まずアンティとして.*所持金 \d+円"
key "$table" Return
heard "object:state-changed:focused" text "掛け金（10円単位）"
tree bet
key "$table" b
key "$table" 1
key "$table" 1
heard "object:state-changed:showing" notification "(スペード|ハート|ダイヤ|クラブ)の[^ ]+（交換）"
heard "object:state-changed:showing" notification "(スペード|ハート|ダイヤ|クラブ)の[^ ]+（戻す）"
key "$table" d 1.0
key "$table" Return 1.0
key "$table" c 1.0 # either the showdown or, after a raise, its line
key "$table" Return 1.0
key "$table" c 1.0
heard "object:state-changed:showing" notification "相手の役 "
heard "object:state-changed:showing" notification ".*場にあるお金 0円"
key "$table" Return 1.0
key "$table" ctrl+d 1.0
tree results
key "$(window 321x482)" Escape
key "$table" F1 1.5
tree help
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "1 passed, 0 failed"
