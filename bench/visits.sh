#!/usr/bin/env bash
# Resident memory of the game across visits of the table: title → NEW → the first opponent → TITLE,
# again and again, as a player who goes back and forth for an evening. Prints the resident memory
# (VmRSS) at the title screen after the early and after the last round trip, and their difference.
# Usage: bench/visits.sh [trips] [early] [program]
#   (defaults 200, 20 and the development build's varnok; runs in an Xvfb of its own)
set -euo pipefail
trips=${1:-200}
early=${2:-20}
program=${3:-$(cd "$(dirname "$0")/.." && pwd)/build/dev/bin/varnok}
if [ -z "${DISPLAY:-}" ]; then exec "$(dirname "$0")/../scripts/with_xserver.sh" 1280x1024x24 "$0" "$@"; fi
export XDG_CONFIG_HOME=$(mktemp -d)
export XDG_DATA_HOME=$XDG_CONFIG_HOME/data # the journal of play, not the user's
export XDG_RUNTIME_DIR=$XDG_CONFIG_HOME

"$program" 2>/dev/null &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$XDG_CONFIG_HOME"' EXIT

# Waits for the game's visible window of the given width (395 the title, 770 the table); prints its id.
window() {
    for _ in $(seq 1000); do
        for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
            [ "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null | sed -n 's/^WIDTH=//p')" = "$1" ] &&
                { echo "$w"; return; }
        done
        sleep 0.01
    done
    echo "no window $1 pixels wide appeared" >&2
    exit 1
}
rss() { # kB, once the title screen has settled
    window 395 >/dev/null
    sleep 0.5
    awk '/^VmRSS/ {print $2}' "/proc/$pid/status"
}

for trip in $(seq "$trips"); do
    title=$(window 395)
    xdotool mousemove --window "$title" 185 84 click 1 # NEW
    # The first opponent, where NEW was, but far enough from the first click that the two make no
    # double-click, whose second press the game ignores.
    xdotool mousemove --window "$title" 165 90 click 1
    table=$(window 770)
    xdotool mousemove --window "$table" 412 288 click 1 # TITLE
    [ "$trip" = "$early" ] && at_early=$(rss)
done
at_end=$(rss)
printf 'resident memory at the title: after %d round trips %d kB, after %d %d kB, growth %d kB\n' \
    "$early" "$at_early" "$trips" "$at_end" "$((at_end - at_early))"
