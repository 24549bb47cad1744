#!/usr/bin/env bash
# Orca itself, with its default settings, hears the game: the opponent's line as the ante is paid,
# the money it took, a card pushed up for the exchange. Orca writes what it would say to its debug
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
title=$(window 395x280) || fail "no title screen"
key "$title" Down
key "$title" Return # NEW
key "$title" Down
key "$title" Return # the first opponent
table=$(window 770x493) || fail "no table"
key "$table" s 1.5
key "$table" Return 1.0
key "$table" b 1.0
key "$table" 1 1.5
kill "$pid"
wait "$pid" 2>/dev/null || true
kill "$orca"
wait "$orca" 2>/dev/null || true # its last words reach the file as it ends

speech=$(grep -o "SPEECH OUTPUT: '.*'" "$said" || true)
heard() { grep -qP "$1" <<<"$speech" || { echo "$speech" >&2; fail "Orca did not say: $2"; }; }
heard "NEW 新しく始める" "the lit title item"
heard "まずアンティとして" "the opponent's line"
heard "所持金 \d+円" "the money the ante took"
heard "の(A|[2-9]|10|J|Q|K)（交換）" "a card pushed up"
echo "1 passed, 0 failed"
