#!/usr/bin/env bash
# Runs a command in an Xvfb of its own and ends the server after it, passing on the command's status.
# The server chooses its display itself (-displayfd): it takes the first number at which every one of
# its sockets could be made, so the command never reaches another server that already holds that number
# (a lock file in another /tmp, a stale abstract socket), which picking a free number from the lock
# files cannot promise. It never resets (-noreset): by default an X server starts afresh each time its
# last client leaves, and a client that arrives meanwhile is turned away ("could not connect to
# display"); the check below, the accessibility bus and each test's programs come and go one by one.
# Usage: with_xserver.sh <width>x<height>x<depth> <command> [arguments...]
set -euo pipefail
screen=$1
shift
dir=$(mktemp -d)
server=
trap 'if [ -n "$server" ]; then kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; fi; rm -rf "$dir"' EXIT

# Starts a server and waits for the number it writes once it accepts connections; true when a client
# can then reach it.
start_server() {
    : >"$dir/display"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/log" &
    server=$!
    for _ in $(seq 200); do
        grep -q . "$dir/display" && break
        kill -0 "$server" 2>/dev/null || break
        sleep 0.05
    done
    grep -q . "$dir/display" || return 1
    DISPLAY=:$(head -n 1 "$dir/display") xdotool getdisplaygeometry >/dev/null 2>&1
}

unset XAUTHORITY # the server is open to this machine's local clients only, with no cookie
for try in 1 2 3; do
    start_server && break
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    server=
    if [ "$try" = 3 ]; then
        echo "with_xserver.sh: no X server could be started:" >&2
        cat "$dir/log" >&2
        exit 1
    fi
done
export DISPLAY=:$(head -n 1 "$dir/display")
status=0
"$@" || status=$?
exit "$status"
