#!/usr/bin/env bash
# The game's sounds at a real sound server's output. The program starts with no server: at NEW, when its
# client starts, it says so in one line and plays silent. Then a PulseAudio of this test's own (a null
# sink, its socket in a folder of the test's) starts, and the program finds it by itself; the sink's
# monitor is recorded with parec while a whole game is played with keys: the deal's five ticks after
# START, the win, loss or tie at the showdown, then silence after M through a second deal. A deal that
# ends without a showdown (the opponent lays its cards down) has no win, loss or tie to hear: then the
# program is started again and another game is played, up to three, its sounds uploaded again before
# the recording starts. Last the server is killed: one more line, and the game plays on.
# Usage: sound_server.sh <varnok executable>   (run in an X server: scripts/with_xserver.sh)
set -euo pipefail
program=$1
here=$(dirname "$0")
work=$(mktemp -d)
chmod 700 "$work"
server=
recorder=
pid=
cleanup() {
    for p in $recorder $pid $server; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    echo "--- the program's standard error:" >&2
    cat "$work/err" >&2 || true
    exit 1
}
export XDG_RUNTIME_DIR=$work HOME=$work
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export PULSE_SERVER=unix:$work/native
unset QT_QPA_PLATFORM
source "$here/windows.sh"
source "$here/null_sink.sh"
mark() { echo "$1 $(echo "$(date +%s.%N) - $begin" | bc -l)" >>"$work/events"; }
key() {
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    xdotool key --clearmodifiers "$2"
    sleep "${3:-0.6}"
}

"$program" 2>"$work/err" &
pid=$!
title=$(window 395x280) || fail "no title screen"
key "$title" Return # lights NEW
key "$title" Return # NEW: the client starts when the player heads for a table
for _ in $(seq 300); do [ -s "$work/err" ] && break; sleep 0.1; done
sleep 0.5
[ "$(wc -l <"$work/err")" = 1 ] || fail "not one line on standard error without a server"
grep -q "音が出せません" "$work/err" || fail "the line does not say that there is no sound"

start_null_sink "$work" varnok_test --log-level=warn || fail "the sound server did not start"
# The program tries again every two seconds.
await_uploads || fail "the program did not upload its sounds"

# Records one game from the title with NEW already chosen, then checks what was heard. Uploading the
# sounds while parec records can cost the recording a second or more on a loaded machine, and the marks
# would no longer line up with it: the uploads are always over before the recording starts.
play_and_hear() {
    start_recording varnok_test "$work/recording.raw"
    : >"$work/events"
    key "$title" Return # lights the first opponent
    key "$title" Return 1.0
    table=$(window 770x493) || fail "no table"
    key "$table" s 1.0 # START: the ante's chips and its line
    mark deal
    key "$table" Return 1.0 # the line closed: the cards dealt
    key "$table" b
    key "$table" 1
    key "$table" d 1.0
    key "$table" Return 1.0
    mark call
    key "$table" c 1.5
    key "$table" Return 1.0
    key "$table" c 1.5
    key "$table" Return 1.0
    mark mute
    key "$table" m 0.3
    mark silent
    key "$table" s 1.0
    key "$table" Return 1.5
    key "$table" b 1.0
    mark end
    kill "$recorder"
    wait "$recorder" 2>/dev/null || true
    recorder=
    python3 "$here/sound_onsets.py" "$work/recording.raw" "$work/events"
}

linesAtStart=1 # the first program started with no server
for game in 1 2 3; do
    play_and_hear && break
    [ "$game" = 3 ] && fail "the recording does not hold what was played, in three games"
    echo "game $game: not all heard (a deal with no showdown?); the program again, another game" >&2
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
    # The server keeps what the last program uploaded: emptied, so that the wait below sees this one's.
    pactl list samples short | awk '$2 ~ /^varnok-/ { print $2 }' | xargs -r -n1 pactl remove-sample
    "$program" 2>"$work/err" &
    pid=$!
    linesAtStart=0 # the server is there from the start
    title=$(window 395x280) || fail "no title screen, started again"
    key "$title" Return # lights NEW
    key "$title" Return # NEW: the client starts and uploads, before the recording as in the first game
    await_uploads || fail "the program started again did not upload its sounds"
done

kill "$server"
wait "$server" 2>/dev/null || true
server=
for _ in $(seq 300); do [ "$(wc -l <"$work/err")" -ge $((linesAtStart + 1)) ] && break; sleep 0.1; done
sleep 0.5
[ "$(grep -c "音が出せません" "$work/err")" = $((linesAtStart + 1)) ] || fail "the lost server was not said in one more line"
[ "$(wc -l <"$work/err")" = $((linesAtStart + 1)) ] || fail "more than one line for the lost server"
key "$table" m # sound on again, for nothing: no server
key "$table" d
kill -0 "$pid" || fail "the program ended with the server"
echo "1 passed, 0 failed"
