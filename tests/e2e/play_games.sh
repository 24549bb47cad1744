#!/usr/bin/env bash
# Plays the real program in a real X server with real clicks: NEW, a game against each opponent in
# turn (each started from LOAD after the first), SAVE, TITLE; then checks the store on disk, the
# results screen's keys against it, and END.
# Usage: play_games.sh <varnok executable>   (run in an X server: scripts/with_xserver.sh)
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

# The results screen's keys, with the record on disk: Return, Enter, Space and Escape close it and
# leave the record as it is, Return too once Tab moved the focus to CLEAR (Tab goes CLEAR, HISTORY,
# CLOSE); Space on CLEAR clears.
click "$title" 185 116     # LOAD
click "$title" 185 84 0.8  # opponent 0
table=$(window 770x493) || fail "no table for the results screen"
cp "$store" "$config/saved.ini"
for keys in Return KP_Enter space Escape "Tab Return" "Tab Tab Tab space"; do
    click "$table" 588 424 0.8 # DATA
    data=$(window 321x482) || fail "DATA opened no results screen"
    # shellcheck disable=SC2086 # one key name per word
    xdotool key --delay 150 $keys
    sleep 0.5
    xdotool search --onlyvisible --pid "$pid" | grep -qx "$data" && fail "$keys left the results screen open"
    cmp -s "$store" "$config/saved.ini" || fail "$keys on the results screen changed the record"
done
click "$table" 588 424 0.8
data=$(window 321x482) || fail "DATA opened no results screen"
xdotool key --delay 150 Tab space
sleep 0.5
for key in Win_{1..3} Lost_{1..3} Draw_{1..3} Yaku_{1..9}; do
    [ "$(stat "$key")" = 0 ] || fail "Space on CLEAR left $key at $(stat "$key")"
done
[ "$(stat Money)" = "$money" ] || fail "CLEAR changed the money"
# The notice of where the replaced record was kept, then the results screen (with no window manager
# the focus does not return to it by itself).
xdotool key Escape
sleep 0.5
xdotool windowfocus --sync "$data" key Escape
sleep 0.5
click "$table" 412 288 0.8 # TITLE
title=$(window 395x280) || fail "no title screen after the results screen"
click "$title" 185 148 # END
expect_exit END
echo "1 passed, 0 failed"
