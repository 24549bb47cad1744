#!/usr/bin/env bash
# Peak memory (VmHWM) of the game at zoom 1 and at zoom 3, side by side in one X server: each run
# starts the game with the zoom kept, opens the table by keys (Return twice), deals (S, Return, B) and
# waits until the pictures at that zoom are drawn; the order alternates between rounds.
# Usage: bench/zoom_memory.sh [rounds] [program...]
#   (defaults 5 and the development build's varnok; runs in an Xvfb of its own, large enough for 3x)
#   Several programs (a build before a change and one after) take their turns within each round.
set -euo pipefail
rounds=${1:-5}
programs=("${@:2}")
[ ${#programs[@]} -gt 0 ] || programs=("$(cd "$(dirname "$0")/.." && pwd)/build/dev/bin/varnok")
if [ -z "${DISPLAY:-}" ]; then exec "$(dirname "$0")/../scripts/with_xserver.sh" 2560x1600x24 "$0" "$@"; fi

# Peak memory in kB of one run of program $2 at zoom $1.
peak() {
    local config pid
    config=$(mktemp -d)
    mkdir -p "$config/Vk" && echo "$1" >"$config/Vk/zoom"
    XDG_CONFIG_HOME=$config XDG_DATA_HOME=$config/data XDG_RUNTIME_DIR=$config "$2" 2>/dev/null &
    pid=$!
    sleep 2
    for keys in Return Return s Return b; do
        xdotool search --onlyvisible --pid "$pid" | tail -1 | xargs -I{} xdotool windowfocus --sync {} 2>/dev/null || true
        xdotool key "$keys"
        sleep 0.8
    done
    sleep 2 # the drawings at this zoom
    sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$pid/status"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    rm -rf "$config"
}
median() { sort -g | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
for i in $(seq "$rounds"); do
    for p in "${!programs[@]}"; do
        if ((i % 2)); then zooms=(1 3); else zooms=(3 1); fi
        for zoom in "${zooms[@]}"; do peak "$zoom" "${programs[$p]}" >>"$results/$p.$zoom"; done
    done
done
for p in "${!programs[@]}"; do
    m1=$(median <"$results/$p.1")
    m3=$(median <"$results/$p.3")
    printf '%s: peak memory with the table dealt, median of %d: zoom 1 %d kB, zoom 3 %d kB, ratio %.2f\n' \
        "${programs[$p]}" "$rounds" "$m1" "$m3" "$(echo "$m3 / $m1" | bc -l)"
done
