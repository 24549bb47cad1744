#!/usr/bin/env bash
# Peak memory (VmHWM) of the game at zoom 1 and at zoom 3, side by side in one X server: each run
# starts the game with the zoom kept, opens the table by keys (Return twice), deals (S, Return, B) and
# waits until the pictures at that zoom are drawn; the order alternates between rounds.
# Usage: bench/zoom_memory.sh [rounds] [program]
#   (defaults 5 and the development build's varnok; runs in an Xvfb of its own, large enough for 3x)
set -euo pipefail
rounds=${1:-5}
program=${2:-$(cd "$(dirname "$0")/.." && pwd)/build/dev/bin/varnok}
if [ -z "${DISPLAY:-}" ]; then exec "$(dirname "$0")/../scripts/with_xserver.sh" 2560x1600x24 "$0" "$@"; fi

# Peak memory in kB of one run at zoom $1.
peak() {
    local config pid
    config=$(mktemp -d)
    mkdir -p "$config/Vk" && echo "$1" >"$config/Vk/zoom"
    XDG_CONFIG_HOME=$config XDG_DATA_HOME=$config/data XDG_RUNTIME_DIR=$config "$program" 2>/dev/null &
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

one=(); three=()
for i in $(seq "$rounds"); do
    if ((i % 2)); then one+=("$(peak 1)"); three+=("$(peak 3)"); else three+=("$(peak 3)"); one+=("$(peak 1)"); fi
done
m1=$(printf '%s\n' "${one[@]}" | median)
m3=$(printf '%s\n' "${three[@]}" | median)
printf 'peak memory with the table dealt, median of %d: zoom 1 %d kB, zoom 3 %d kB, ratio %.2f\n' \
    "$rounds" "$m1" "$m3" "$(echo "$m3 / $m1" | bc -l)"
