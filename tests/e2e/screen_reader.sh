#!/usr/bin/env bash
# The real program read by a screen reader's library over AT-SPI: keys up to the Bet phase, then
# screen_reader.py checks what the tree tells. Usage (a session bus, an X server and the
# accessibility bus around it):
#   dbus-run-session -- with_xserver.sh 1280x1024x24 atspi_session.sh screen_reader.sh <varnok executable>
set -euo pipefail
program=$1
source "$(dirname "$0")/lib.sh"

key() {
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    xdotool key --clearmodifiers "$2"
    sleep "${3:-0.6}"
}
title=$(window 395x280) || fail "no title screen"
key "$title" Return # lights NEW
key "$title" Return # NEW
key "$title" Return # lights the first opponent
key "$title" Return # chooses it
table=$(window 770x493) || fail "no table"
key "$table" s 1.0
key "$table" Return 1.0
/usr/bin/python3 "$(dirname "$0")/screen_reader.py" # Debian's, which has pyatspi || fail "the screen reader's view"
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "1 passed, 0 failed"
