#!/usr/bin/env bash
# The saved record under a refusing disk and on the results screen, played like a player:
#  1. The game under a file-size limit of 120 bytes with a saved record: LOAD, SAVE shows a message
#     and the game keeps running, TITLE, END; the file is byte for byte as it was, nothing set aside.
#  2. DATA, then Return: the results screen closes and the counters in the file are as they were.
# Usage: store_refused.sh <varnok executable>   (run in an X server: scripts/with_xserver.sh)
set -euo pipefail
program=$1
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME=$config
export XDG_DATA_HOME=$XDG_CONFIG_HOME/data # replaced records and the journal of play, not the user's
unset QT_QPA_PLATFORM # a real window on the X server, whatever the caller's tests use
mkdir -p "$config/Vk"
store=$config/Vk/Vk.ini
cat >"$store" <<'INI'
; the player's own note
[setting]
Money=12345
Win_1=3
Lost_1=4
Draw_1=1
Win_2=2
Lost_2=0
Draw_2=0
Win_3=0
Lost_3=12
Draw_3=0
Yaku_1=0
Yaku_2=1
Yaku_3=0
Yaku_4=0
Yaku_5=0
Yaku_6=2
Yaku_7=5
Yaku_8=9
Yaku_9=40
INI
cp "$store" "$config/record"
pid=

fail() { echo "FAIL: $*" >&2; [ -n "$pid" ] && kill "$pid" 2>/dev/null; exit 1; }

source "$(dirname "$0")/windows.sh"
# A visible window of the program other than the given one: a message box or a dialog.
other_window() {
    for _ in $(seq 300); do
        for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
            [ "$w" != "$1" ] && { echo "$w"; return 0; }
        done
        sleep 0.1
    done
    return 1
}
running() { kill -0 "$pid" 2>/dev/null; }
to_table() { # LOAD, then the first opponent
    title=$(window 395x280) || fail "no title screen"
    click "$title" 185 116
    click "$title" 185 84 0.8
    table=$(window 770x493) || fail "no table"
}
finish() { # TITLE, END, and the program ends by itself
    click "$table" 412 288 0.8
    title=$(window 395x280) || fail "no title screen after TITLE"
    click "$title" 185 148
    for _ in $(seq 300); do running || break; sleep 0.1; done
    running && fail "END did not close the program"
    wait "$pid" || fail "the program exited with status $?"
    pid=
}

# 1. SAVE under a file-size limit.
prlimit --fsize=120 "$program" 2>"$config/err" &
pid=$!
to_table
click "$table" 588 384 # SAVE
box=$(other_window "$table") || fail "SAVE under a size limit showed no message"
running || fail "the program died on SAVE under a size limit"
xdotool windowfocus --sync "$box" key Return 2>/dev/null || true
sleep 0.3
running || fail "the program ended after the message"
finish
cmp -s "$store" "$config/record" || fail "the record changed under a size limit: $(cat "$store")"
[ "$(ls -A "$config/Vk")" = Vk.ini ] || fail "left beside the record: $(ls -A "$config/Vk")"
echo "size limit: SAVE refused with a message, record byte-identical"

# 2. DATA, then Return.
"$program" &
pid=$!
to_table
click "$table" 588 424 # DATA
results=$(other_window "$table") || fail "DATA showed no results screen"
xdotool windowfocus --sync "$results" key Return 2>/dev/null || true
sleep 0.5
if xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -qx "$results"; then
    echo "Return did not close the results screen" >&2
    closed=no
    xdotool windowfocus --sync "$results" key Escape 2>/dev/null || true
    sleep 0.3
fi
finish
cmp -s "$store" "$config/record" || fail "DATA then Return changed the record: $(grep -c '=0$' "$store") zeros"
[ "${closed:-yes}" = yes ] || fail "Return did not close the results screen"
echo "DATA then Return: record unchanged"
echo "1 passed, 0 failed"
