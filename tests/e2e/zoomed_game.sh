#!/usr/bin/env bash
# A whole game by the mouse with the game zoomed to 1.5 (kept from an earlier run), every click at
# the 1x place times 1.5; then Ctrl+- steps the zoom down to 1.25, the table follows at once, and a
# second game is played by keys alone. The zoom the keys chose is kept for the next run.
# Usage: zoomed_game.sh <varnok executable> [folder for screenshots]   (run in an X server: scripts/with_xserver.sh)
set -euo pipefail
program=$1
shots=${2:-}
before_start() { mkdir -p "$config/Vk" && echo 1.5 >"$config/Vk/zoom"; }
source "$(dirname "$0")/lib.sh"

zoom=1.5
# A click at a place of the 1x layout, at the window's zoom.
at() { click "$1" "$(echo "$2 * $zoom / 1" | bc)" "$(echo "$3 * $zoom / 1" | bc)" "${4:-0.6}"; }
key() {
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    xdotool key --clearmodifiers "$2"
    sleep "${3:-0.6}"
}
shot() { if [ -n "$shots" ]; then import -window root "$shots/$1.png"; fi; }
dismiss() { for _ in $(seq "$2"); do at "$1" 50 160; done; } # the bare table closes a balloon
games() { echo $(($(stat Win_1) + $(stat Lost_1) + $(stat Draw_1))); }

title=$(window 593x420) || fail "no title screen at 1.5 (395 x 280 times 1.5)"
shot title-1.5
at "$title" 185 84      # NEW
at "$title" 185 84 0.8  # the first opponent
table=$(window 1155x740) || fail "no table at 1.5 (770 x 493 times 1.5)"
shot table-1.5
at "$table" 268 288 # START
dismiss "$table" 2  # the ante line
at "$table" 436 288 # BET
at "$table" 50 420  # mark the first card
shot draw-1.5
at "$table" 268 288 # DRAW
dismiss "$table" 3  # the opponent's turn, and its raise if it raises
at "$table" 268 248 # CALL where it stands after a raise (bare panel otherwise)
at "$table" 436 248 # CALL at the second bet (or the showdown's line, which it closes)
dismiss "$table" 3
shot showdown-1.5
at "$table" 588 384 # SAVE
[ -f "$store" ] || fail "SAVE at 1.5 wrote no store"
[ "$(games)" = 1 ] || fail "the game by the mouse at 1.5 counted $(games) games, not 1"

# A zoom step down: the same window, now 770 x 493 times 1.25; then a game by keys.
key "$table" ctrl+minus 1.0
zoom=1.25
window 963x616 >/dev/null || fail "Ctrl+- did not bring the table to 1.25 (963 x 616)"
[ "$(cat "$config/Vk/zoom")" = 1.25 ] || fail "the zoom kept is $(cat "$config/Vk/zoom"), not 1.25"
key "$table" s 1.0 # START: the ante line
key "$table" Return
key "$table" b # BET
key "$table" 1 # mark the first card
key "$table" d 1.0
key "$table" Return 1.0
# The second bet, or the opponent's raise line first: C then Return, twice, ends both ways.
key "$table" c 1.0
key "$table" Return 1.0
key "$table" c 1.0
key "$table" Return 1.0
shot ready-1.25
key "$table" ctrl+s
[ "$(games)" = 2 ] || fail "the game by keys at 1.25 counted $(($(games) - 1)) games, not 1"

key "$table" t 0.8 # TITLE: the title at the zoom the keys chose
title=$(window 494x350) || fail "no title at 1.25 (395 x 280 times 1.25)"
shot title-1.25
at "$title" 185 148 # END
expect_exit END
echo "1 passed, 0 failed"
