#!/usr/bin/env bash
# Orca itself, with its default settings, hears the game in Japanese and in English: the opponent's
# line as the ante is paid, the money it took, the Bet panel as it opens (its name, its hint and the
# stake in yen, not the box's tens), each step of the stake in yen, a card pushed up for the exchange.
# What Orca says at each of those moments is printed. Orca writes what it would say to its debug
# file ("SPEECH OUTPUT: ..."), which is read here; no speech server is needed.
# Usage (a session bus, an X server and the accessibility bus around it):
#   dbus-run-session -- with_xserver.sh 1280x1024x24 atspi_session.sh orca_speech.sh <varnok executable>
set -euo pipefail
program=$1
work=$(mktemp -d)
export HOME=$work/home XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache # fresh, default settings
mkdir -p "$HOME"
said=$work/orca.debug
orca --replace --debug-file="$said" >"$work/orca.out" 2>&1 &
orca=$!
trap 'kill "$orca" 2>/dev/null; rm -rf "$work"' EXIT
# Orca is ready once it stands on the accessibility bus itself (its debug file is written in blocks).
/usr/bin/python3 - <<'PY' || { cat "$work/orca.out" >&2; echo "FAIL: Orca did not start" >&2; exit 1; }
import sys, time
import pyatspi
for _ in range(200):
    desktop = pyatspi.Registry.getDesktop(0)
    if any(desktop.getChildAtIndex(i) is not None and desktop.getChildAtIndex(i).name == "orca"
           for i in range(desktop.childCount)):
        sys.exit(0)
    time.sleep(0.1)
sys.exit(1)
PY
sleep 1

source "$(dirname "$0")/lib.sh"
key() {
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    xdotool key --clearmodifiers "$2"
    sleep "${3:-0.8}"
}
# One run: NEW and the first opponent, START, the ante line closed into the Bet panel, ↑ and ↓ in the
# stake box, BET, the first card pushed up.
play() {
    title=$(window 395x280) || fail "no title screen"
    key "$title" Down
    key "$title" Up     # NEW lit again: its name is said as the focus comes back
    key "$title" Return # NEW
    key "$title" Return # the first opponent, lit as the list comes
    table=$(window 770x493) || fail "no table"
    key "$table" s 1.5
    key "$table" Return 1.5 # the line closed: the Bet panel
    key "$table" Up 1.0
    key "$table" Down 1.0
    key "$table" b 1.0
    key "$table" 1 1.5
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}
play
"$program" --language en &
pid=$!
play
kill "$orca"
wait "$orca" 2>/dev/null || true # its last words reach the file as it ends (it writes in blocks)

speech=$(grep -o "SPEECH OUTPUT: '.*'" "$said" | sed "s/^SPEECH OUTPUT: //" || true)
# The first line that matches, after the line `after` (0: from the start); fails when there is none.
said_at() { # pattern, after, what
    local at
    at=$(tail -n +"$(($2 + 1))" <<<"$speech" | grep -nP -m1 "$1" | cut -d: -f1)
    [ -n "$at" ] || { echo "$speech" >&2; fail "Orca did not say: $3"; }
    echo $(($2 + at))
}
# Every pattern in turn, each said with or after the one before; what was said at each is quoted.
in_order() { # then pairs of pattern and what
    local after=0 at
    while [ $# -gt 0 ]; do
        at=$(said_at "$1" "$after" "$2")
        printf '%-58s %s\n' "$2:" "$(sed -n "${at}p" <<<"$speech")"
        after=$((at - 1))
        shift 2
    done
}
in_order \
    "NEW 新しく始める" "the lit title item (ja)" \
    "まずアンティとして" "the opponent's line (ja)" \
    "所持金 \d+円" "the money the ante took (ja)" \
    "掛け金を賭ける。掛け金を設定してください 10円単位で最低10円を掛ける必要があります。掛け金 10円" \
    "the Bet panel opens: its name, hint and stake in yen (ja)" \
    "notification 掛け金 20円\\." "Up: the stake in yen (ja)" \
    "notification 掛け金 10円\\." "Down: the stake in yen (ja)" \
    "の(A|[2-9]|10|J|Q|K)（交換）" "a card pushed up (ja)" \
    "NEW: start a new game" "the lit title item (en)" \
    "First, your ante: " "the opponent's line (en)" \
    "Money \d+ yen" "the money the ante took (en)" \
    "Bet the stake\. Set your stake\. In steps of 10 yen, at least 10 yen\. Stake 10 yen" \
    "the Bet panel opens: its name, hint and stake in yen (en)" \
    "notification Stake 20 yen\\." "Up: the stake in yen (en)" \
    "notification Stake 10 yen\\." "Down: the stake in yen (en)" \
    "(Ace|[2-9]|10|Jack|Queen|King) of \w+ \(to swap\)" "a card pushed up (en)"
echo "1 passed, 0 failed"
