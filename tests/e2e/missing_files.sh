#!/usr/bin/env bash
# The program started without its pictures: it names the missing file and the folders it looked in,
# and ends with a failure status once the player closes the message. (run in an X server: scripts/with_xserver.sh)
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/games"
cp "$1" "$folder/games/varnok"
unset QT_QPA_PLATFORM
export XDG_CONFIG_HOME=$folder
export XDG_DATA_HOME=$XDG_CONFIG_HOME/data # replaced records and the journal of play, not the user's

fail() { echo "FAIL: $*" >&2; cat "$folder/err" >&2; exit 1; }

# Starts the program, closes the message as a player would once it is up (Return on its OK button)
# and expects the failure status.
run() {
    "$folder/games/varnok" 2>"$folder/err" &
    local pid=$!
    for _ in $(seq 600); do
        kill -0 "$pid" 2>/dev/null || break
        for box in $(xdotool search --onlyvisible --name '^Varnok$' 2>/dev/null); do
            # The message, not the title screen under it (which goes by the program's name too).
            xprop -id "$box" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'window id' || continue
            xdotool windowfocus --sync "$box" key Return 2>/dev/null || true
        done
        sleep 0.1
    done
    local status=0
    wait "$pid" || status=$?
    [ "$status" = 1 ] || fail "exit status $status, not 1"
    # Nothing is written when the game cannot start: no journal of play, no record.
    local written
    written=$(find "$folder" -path "$folder/games" -prune -o -type f ! -name err -print)
    [ -z "$written" ] || fail "written before the files were checked: $written"
}

# One picture missing beside the program: that folder and that file are named.
mkdir "$folder/games/Dat"
cp "$(dirname "$1")"/Dat/*.dat "$folder/games/Dat/"
rm "$folder/games/Dat/13_4.dat"
run
grep -q "$folder/games/Dat" "$folder/err" || fail "the folder is not named"
grep -q "13_4.dat" "$folder/err" || fail "the missing file is not named"

# No Dat folder anywhere: both places the game looks in are named.
rm -r "$folder/games/Dat"
run
grep -qx ".*$folder/games/Dat" "$folder/err" || fail "the program's own folder is not named"
grep -qx "$folder/share/games/varnok/Dat" "$folder/err" || fail "the installed data folder is not named"
echo "1 passed, 0 failed"
