#!/usr/bin/env bash
# Plays one whole game with keys alone in a real X server: Return twice from the title (NEW,
# then the first opponent, each lit as it comes), S, the lines closed with Return, B, a card marked
# with 1, D, C, Ctrl+S. Then the results with Ctrl+D closed with Escape, the help with F1 kept open
# through T (TITLE), and END chosen with the arrows, which ends the program although the help is
# still open.
# Usage: play_with_keys.sh <varnok executable> [folder for screenshots]   (run in an X server: scripts/with_xserver.sh)
set -euo pipefail
program=$1
shots=${2:-}
source "$(dirname "$0")/lib.sh"

# Each key goes to the window given, as the keyboard focus of a desktop would send it.
key() {
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    xdotool key --clearmodifiers "$2"
    sleep "${3:-0.6}"
}
shot() { if [ -n "$shots" ]; then import -window root "$shots/$1.png"; fi; }

title=$(window 395x280) || fail "no title screen"
shot title
key "$title" Return # NEW, lit from the start
shot title-opponents
key "$title" Return # the first opponent, lit as the list comes
table=$(window 770x493) || fail "Return twice did not open the table"
shot ready

key "$table" s 1.0 # START: the ante line
shot ante
key "$table" Return # closes it: the Bet panel
shot bet
key "$table" b # BET
key "$table" 1 # mark the first card
shot draw
key "$table" d 1.0 # DRAW: the opponent's turn
key "$table" Return 1.0
shot after-turn
# Either the Second bet panel, or the opponent's raise line first: C then Return, twice, ends both
# ways at START again (C on a shown line and Return without a line do nothing).
key "$table" c 1.0
shot showdown-1
key "$table" Return 1.0
key "$table" c 1.0
shot showdown-2
key "$table" Return 1.0
shot ready-again
key "$table" ctrl+s
[ -f "$store" ] || fail "Ctrl+S wrote no store"
games=$(($(stat Win_1) + $(stat Lost_1) + $(stat Draw_1)))
[ "$games" = 1 ] || fail "$games games counted, not 1"

key "$table" ctrl+d 1.0 # DATA
results=$(window 321x482) || fail "Ctrl+D opened no results screen"
shot results
key "$results" Escape
showing 321x482 && fail "Escape left the results screen open"

key "$table" F1 1.0
window 640x600 >/dev/null || fail "F1 opened no help"
key "$table" t 1.0 # TITLE
title=$(window 395x280) || fail "T did not bring the title screen back"
showing 640x600 || fail "the help closed with the table"
key "$title" Up # lights END
shot title-end
key "$title" Return 0
expect_exit END
echo "1 passed, 0 failed"
