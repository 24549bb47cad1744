#!/usr/bin/env bash
# Ten games played with keys in the real program, in a real X server: three saved, two left behind at
# the title, three more saved after LOAD against another opponent, two never saved. The journal on
# disk marks them so, Ctrl+H opens the history window over them, and the record holds the six saved.
# Usage: history_window.sh <varnok executable> [folder for screenshots]   (run in an X server)
set -euo pipefail
program=$1
shots=${2:-}
config=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$config"' EXIT
export XDG_CONFIG_HOME=$config
export XDG_DATA_HOME=$config/data
unset QT_QPA_PLATFORM
store=$config/Vk/Vk.ini
journal=$XDG_DATA_HOME/varnok/history.sqlite
mkdir -p "$config/Vk"
printf '[setting]\nMoney=100000\n' >"$store" # enough that no game of ten runs short

"$program" &
pid=$!
source "$(dirname "$0")/windows.sh"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
stat() { grep -E "^$1=" "$store" | cut -d= -f2; }
key() {
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    xdotool key --clearmodifiers "$2"
    sleep "${3:-0.6}"
}
shot() { if [ -n "$shots" ]; then import -window root "$shots/$1.png"; fi; }
# One game: START, the ante line, BET, no card exchanged, the opponent's turn, CALL (or, after its
# raise, the raise line and CALL), the showdown's line.
game() {
    key "$1" s 1.0
    key "$1" Return
    key "$1" b
    key "$1" d 1.0
    key "$1" Return 1.0
    key "$1" c 1.0
    key "$1" Return 1.0
    key "$1" c 1.0
    key "$1" Return 1.0
}
# LOAD on the title, then the opponent `$2` positions down the list.
load_and_choose() {
    key "$1" Down     # LOAD (NEW stands lit from the start)
    key "$1" Return   # the first opponent lit
    for _ in $(seq "$2"); do key "$1" Down; done
    key "$1" Return
}

title=$(window 395x280) || fail "no title screen"
load_and_choose "$title" 0
table=$(window 770x493) || fail "no table"
for _ in 1 2 3; do game "$table"; done
key "$table" ctrl+s
for _ in 1 2; do game "$table"; done
key "$table" t 1.0 # TITLE: the two unsaved games are let go
title=$(window 395x280) || fail "no title screen after TITLE"
load_and_choose "$title" 1
table=$(window 770x493) || fail "no second table"
for _ in 1 2 3; do game "$table"; done
key "$table" ctrl+s
for _ in 1 2; do game "$table"; done

key "$table" ctrl+h 1.5
history=$(window 対戦の記録) || fail "Ctrl+H opened no history window"
sleep 1
shot history

# The journal writes each game on a thread of its own, and its commit waits for the disk: on a busy
# machine the last game may be a moment behind the keys.
for _ in $(seq 300); do
    [ "$(sqlite3 "$journal" "SELECT count(*) FROM games" 2>/dev/null)" = 10 ] && break
    sleep 0.1
done
marks=$(sqlite3 "$journal" "SELECT group_concat(kept, ' ') FROM (SELECT kept FROM games ORDER BY id)")
[ "$marks" = "1 1 1 2 2 1 1 1 0 0" ] || fail "the journal's marks are '$marks'"
opponents=$(sqlite3 "$journal" "SELECT group_concat(opponent, '') FROM (SELECT opponent FROM games ORDER BY id)")
[ "$opponents" = "0000011111" ] || fail "the journal's opponents are '$opponents'"
kept=$(($(stat Win_1) + $(stat Lost_1) + $(stat Draw_1) + $(stat Win_2) + $(stat Lost_2) + $(stat Draw_2)))
[ "$kept" = 6 ] || fail "the record counts $kept games, not the 6 saved"
echo "journal marks: $marks; record: $kept games"
echo "1 passed, 0 failed"
