#!/usr/bin/env bash
# The program under a file-size limit of 0 with its standard error in a file: Qt's first warning
# (no XDG_RUNTIME_DIR) and the message about missing pictures cannot be written, and the program
# must go on regardless, not end by SIGXFSZ (status 153). It is started without its pictures, so
# that it ends by itself with status 1 once the message is closed. (run in an X server: scripts/with_xserver.sh)
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/games"
cp "$1" "$folder/games/varnok"
unset QT_QPA_PLATFORM XDG_RUNTIME_DIR
export XDG_CONFIG_HOME=$folder
export XDG_DATA_HOME=$folder # replaced records are kept there

fail() { echo "FAIL: $*" >&2; exit 1; }

prlimit --fsize=0 "$folder/games/varnok" 2>"$folder/err" &
pid=$!
for _ in $(seq 600); do
    kill -0 "$pid" 2>/dev/null || break
    for box in $(xdotool search --onlyvisible --name '^Varnok$' 2>/dev/null); do
        xdotool windowfocus --sync "$box" key Return 2>/dev/null || true
    done
    sleep 0.1
done
status=0
wait "$pid" || status=$?
[ "$status" = 1 ] || fail "exit status $status, not 1 (153 is SIGXFSZ)"
[ ! -s "$folder/err" ] || fail "the limit did not hold: standard error was written"
echo "ok: status 1 under a file-size limit of 0"
