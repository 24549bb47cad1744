# shellcheck shell=bash disable=SC2154 # pid is set by the script that sources this one
# Finding and clicking the program's windows; sourced by the end-to-end scripts, which set $pid.

# The visible window of the program with this size (the title is 395 x 280, the table 770 x 493) or
# with exactly this name.
window() {
    local size=$1
    for _ in $(seq 600); do # a first start on a fresh machine may build the font cache first
        for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
            if xdotool getwindowgeometry "$w" | grep -q "Geometry: $size" ||
                xdotool getwindowname "$w" | grep -qx "$size"; then
                echo "$w"
                return 0
            fi
        done
        kill -0 "$pid" 2>/dev/null || return 1 # the program ended (no X server?): no use waiting
        sleep 0.1
    done
    return 1
}
# Slower than the double-click interval: two clicks on one spot are two clicks, not a double-click.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep "${4:-0.6}"; }
