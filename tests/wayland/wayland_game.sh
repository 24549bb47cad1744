#!/usr/bin/env bash
# The game natively on Wayland: a headless Weston of its own (no X server, no DISPLAY, no Xwayland),
# the game's program driven from inside (varnok-wayland-game) with the platform left to Qt. It must
# choose Wayland, give its window the desktop entry's app id, name its windows Varnok, show the title
# and a table, play a game through and end by END with status 0 and nothing on standard error but
# the protocol trace asked for here.
# Usage: wayland_game.sh <varnok-wayland-game> <program folder> <application id>
set -euo pipefail
driver=$1
folder=$2
id=$3
runtime=$(mktemp -d)
chmod 700 "$runtime"
compositor=
trap 'if [ -n "$compositor" ]; then kill "$compositor" 2>/dev/null; wait "$compositor" 2>/dev/null; fi; rm -rf "$runtime"' EXIT
fail() {
    echo "FAIL: $*" >&2
    echo "--- weston" >&2
    cat "$runtime/weston.log" >&2 || true
    exit 1
}

# Nothing of an X server may reach the program, nor a caller's choice of platform.
unset DISPLAY XAUTHORITY QT_QPA_PLATFORM QT_IM_MODULE WAYLAND_DISPLAY
export XDG_RUNTIME_DIR=$runtime XDG_SESSION_TYPE=wayland XDG_CONFIG_HOME=$runtime/config
start_compositor() {
    rm -f "$runtime/wayland-test" "$runtime/wayland-test.lock"
    weston --backend=headless-backend.so --socket=wayland-test --idle-time=0 --width=1280 --height=1024 \
        >"$runtime/weston.log" 2>&1 &
    compositor=$!
    for _ in $(seq 200); do
        [ -S "$runtime/wayland-test" ] && break
        kill -0 "$compositor" 2>/dev/null || fail "weston did not start"
        sleep 0.05
    done
    [ -S "$runtime/wayland-test" ] || fail "weston made no socket"
}
stop_compositor() {
    kill "$compositor" 2>/dev/null || true
    wait "$compositor" 2>/dev/null || true
    compositor=
}
# Plays the game once; the game takes under a second, and the driver gives up after 3000 steps (a
# minute). A driver still going after 60 s is stuck in a call: where each of its threads waits is
# told, and it is stopped (status 124).
play() {
    WAYLAND_DISPLAY=wayland-test WAYLAND_DEBUG=client "$driver" "$folder" >"$runtime/out" 2>"$runtime/err" &
    local pid=$! waited=0
    while kill -0 "$pid" 2>/dev/null && [ "$waited" -lt 600 ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "the program hung; its threads wait in:"
        for task in /proc/"$pid"/task/*; do
            echo "  $(cat "$task/comm" 2>/dev/null): $(cat "$task/wchan" 2>/dev/null)"
        done
        kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        return 124
    fi
    wait "$pid"
}

start_compositor
status=0
play || status=$?
if [ "$status" = 124 ]; then
    # Not seen to come back in dozens of runs at any load: once more, with a compositor of its own.
    echo "once more, with a fresh compositor"
    stop_compositor
    start_compositor
    status=0
    play || status=$?
fi
cat "$runtime/out"
[ "$status" = 0 ] || { grep -v '^\[ *[0-9.]*\] ' "$runtime/err" >&2 || true; fail "exit status $status"; }

# The protocol trace: the window's app id is the entry's, and the first window (the title, which has
# no caption of its own) is named Varnok.
grep -q "set_app_id(\"$id\")" "$runtime/err" || fail "no set_app_id(\"$id\") in the protocol"
grep -m 1 'set_title(' "$runtime/err" | grep -q 'set_title("Varnok")' || fail "the title window is not named Varnok"
# Every other line of standard error is the program's own.
if grep -v '^\[ *[0-9.]*\] ' "$runtime/err" >"$runtime/own"; then
    cat "$runtime/own" >&2
    fail "the program wrote to standard error"
fi
echo "1 passed, 0 failed"
