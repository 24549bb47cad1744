#!/usr/bin/env bash
# From a key press to its sound at the output: a PulseAudio of the benchmark's own with a null sink,
# its monitor recorded with parec, and 1 pressed again and again in the game's Draw phase (a card up,
# then back) and in a bare window that plays the card's sound through the same client
# (bench_sound_bare), in alternating rounds in one X server. Prints the median of each and their ratio.
# Usage: bench/sound_latency.sh [presses per round] [rounds]   (after a release build)
set -euo pipefail
presses=${1:-10}
rounds=${2:-3}
here=$(cd "$(dirname "$0")" && pwd)
bin=$here/../build/dev/bin
if [ -z "${DISPLAY:-}" ]; then exec "$here/../scripts/with_xserver.sh" 1280x1024x24 "$0" "$@"; fi
work=$(mktemp -d)
chmod 700 "$work"
server=
recorder=
pid=
cleanup() {
    for p in $pid $recorder $server; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export PULSE_SERVER=unix:$work/native
source "$here/../tests/e2e/null_sink.sh"
start_null_sink "$work" bench || { echo "the sound server did not start" >&2; exit 1; }
start_recording bench "$work/rec.raw" 5
source "$here/../tests/e2e/windows.sh"

press() { # window, label: presses 1, logging the moment
    for _ in $(seq "$presses"); do
        xdotool windowfocus --sync "$1" 2>/dev/null || true
        echo "$2 $(echo "$(date +%s.%N) - $begin" | bc -l)" >>"$work/keys"
        xdotool key 1
        sleep 0.4
    done
}
key() { xdotool windowfocus --sync "$1" 2>/dev/null || true; xdotool key "$2"; sleep "${3:-0.6}"; }

for round in $(seq "$rounds"); do
    "$bin/bench_sound_bare" "$bin/Dat" 2>/dev/null &
    pid=$!
    w=$(window bare) && await_uploads && press "$w" bare
    kill "$pid"; wait "$pid" 2>/dev/null || true
    "$bin/varnok" 2>/dev/null &
    pid=$!
    title=$(window 395x280)
    await_uploads
    key "$title" Return; key "$title" Return; key "$title" Return; key "$title" Return 1.0
    table=$(window 770x493)
    key "$table" s 1.0; key "$table" Return 1.0; key "$table" b 1.5
    press "$table" game
    kill "$pid"; wait "$pid" 2>/dev/null || true
    pid=
done
kill "$recorder"; wait "$recorder" 2>/dev/null || true
recorder=
python3 "$here/sound_latency.py" "$work/rec.raw" "$work/keys"
