#!/usr/bin/env bash
# The program started without its pictures: it names the missing file and the folder it looked in,
# and ends with a failure status once the player closes the message. (run under xvfb-run)
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$1" "$folder/varnok"
mkdir "$folder/Dat"
cp "$(dirname "$1")"/Dat/*.dat "$folder/Dat/"
rm "$folder/Dat/13_4.dat"
unset QT_QPA_PLATFORM
export XDG_CONFIG_HOME=$folder

"$folder/varnok" 2>"$folder/err" &
pid=$!
# Close the message as a player would, once it is up (Return on its OK button).
for _ in $(seq 600); do
    kill -0 "$pid" 2>/dev/null || break
    for box in $(xdotool search --onlyvisible --name '^Varnok$' 2>/dev/null); do
        xdotool windowfocus --sync "$box" key Return 2>/dev/null || true
    done
    sleep 0.1
done
status=0
wait "$pid" || status=$?
[ "$status" = 1 ] || { echo "FAIL: exit status $status, not 1" >&2; exit 1; }
grep -q "$folder/Dat" "$folder/err" || { echo "FAIL: the folder is not named" >&2; cat "$folder/err" >&2; exit 1; }
grep -q "13_4.dat" "$folder/err" || { echo "FAIL: the missing file is not named" >&2; exit 1; }
echo "1 passed, 0 failed"
