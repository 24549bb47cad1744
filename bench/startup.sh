#!/usr/bin/env bash
# Start-up time (launch to a visible window) and peak memory of the game against a bare Qt window
# with one Japanese label, alternating the two in one X server so that both see the same machine.
# Usage: bench/startup.sh [runs]   (from the repository, after a release build; runs under xvfb-run)
set -euo pipefail
runs=${1:-10}
bin=$(cd "$(dirname "$0")/.." && pwd)/build/release/bin
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"; fi
export XDG_CONFIG_HOME=$(mktemp -d)

measure() { # prints "seconds-to-window peak-kB"
    local log start pid window
    log=$(mktemp)
    start=$(date +%s.%N)
    /usr/bin/time -f %M -o "$log" "$1" >/dev/null 2>&1 &
    pid=$!
    xdotool search --sync --onlyvisible --class "$2" >/dev/null
    local shown=$(date +%s.%N)
    sleep 0.5 # let it settle, so the peak includes the first paint
    pkill -TERM -P "$pid" || true
    wait "$pid" 2>/dev/null || true
    echo "$(echo "$shown - $start" | bc) $(cat "$log" | tail -1)"
    rm -f "$log"
}
median() { sort -g | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

game_t=(); game_m=(); bare_t=(); bare_m=()
for _ in $(seq "$runs"); do
    read -r t m < <(measure "$bin/varnok" varnok); game_t+=("$t"); game_m+=("$m")
    read -r t m < <(measure "$bin/bench_bare_window" bench_bare_window); bare_t+=("$t"); bare_m+=("$m")
done
gt=$(printf '%s\n' "${game_t[@]}" | median); bt=$(printf '%s\n' "${bare_t[@]}" | median)
gm=$(printf '%s\n' "${game_m[@]}" | median); bm=$(printf '%s\n' "${bare_m[@]}" | median)
printf 'start-up to window, median of %d: game %.3f s, bare window %.3f s, ratio %.2f\n' "$runs" "$gt" "$bt" "$(echo "$gt / $bt" | bc -l)"
printf 'peak memory, median of %d: game %d kB, bare window %d kB, ratio %.2f\n' "$runs" "$gm" "$bm" "$(echo "$gm / $bm" | bc -l)"
