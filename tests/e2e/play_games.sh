#!/usr/bin/env bash
# Plays the real program in a real X server with real clicks: NEW, a game against each opponent in
# turn (each started from LOAD after the first), SAVE, TITLE; then checks the store on disk and END.
# Usage: play_games.sh <varnok executable>   (run under xvfb-run)
set -euo pipefail
program=$1
source "$(dirname "$0")/lib.sh"
dismiss() { for _ in $(seq "$2"); do click "$1" 50 160; done; } # the bare table closes a balloon

for opponent in 0 1 2; do
    title=$(window 395x280) || fail "no title screen before game $opponent"
    if [ "$opponent" = 0 ]; then click "$title" 185 84; else click "$title" 185 116; fi # NEW / LOAD
    click "$title" 185 $((84 + 32 * opponent)) 0.8                                      # the opponent
    table=$(window 770x493) || fail "no table for opponent $opponent"

    click "$table" 268 288 # START
    dismiss "$table" 2     # the ante line
    click "$table" 436 288 # BET
    click "$table" 50 420  # mark the first card
    click "$table" 268 288 # DRAW
    dismiss "$table" 3     # the opponent's turn, and its raise if it raises
    click "$table" 268 248 # CALL where it stands after a raise (bare panel otherwise)
    click "$table" 436 248 # CALL at the second bet (or the showdown's line, which it closes)
    dismiss "$table" 3
    click "$table" 588 384 # SAVE
    [ -f "$store" ] || fail "SAVE wrote no store"
    row=$((opponent + 1))
    games=$(($(stat "Win_$row") + $(stat "Lost_$row") + $(stat "Draw_$row")))
    [ "$games" = 1 ] || fail "opponent $opponent: $games games counted, not 1"
    click "$table" 412 288 0.8 # TITLE
done

title=$(window 395x280) || fail "no title screen at the end"
hands=0
for j in 1 2 3 4 5 6 7 8 9; do hands=$((hands + $(stat "Yaku_$j"))); done
[ "$(grep -c '=' "$store")" = 19 ] || fail "the store does not hold the 19 keys"
money=$(stat Money)
[ "$money" != 100 ] || fail "three games left the money untouched"
echo "store after three games: money $money, hands counted $hands"
click "$title" 185 148 # END
expect_exit END
echo "1 passed, 0 failed"
