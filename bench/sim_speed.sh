#!/usr/bin/env bash
# varnok-sim timed as a whole process, one thread against two, alternating so that both see the same
# machine: median games per second of each and the median of the per-pair ratios.
# Usage: bench/sim_speed.sh [pairs] [games]   (from the repository, after a development build (preset dev))
set -euo pipefail
pairs=${1:-5}
games=${2:-5000000}
sim=$(cd "$(dirname "$0")/.." && pwd)/build/dev/bin/varnok-sim

rate() { # games per second of one whole run with $1 threads
    local start end
    start=$(date +%s%N)
    "$sim" --opponent 0 --games "$games" --seed 5 --threads "$1" >/dev/null 2>&1
    end=$(date +%s%N)
    echo "$games * 1000000000 / ($end - $start)" | bc -l
}
median() { sort -g | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

one=(); two=(); ratio=()
for _ in $(seq "$pairs"); do
    a=$(rate 1)
    b=$(rate 2)
    one+=("$a"); two+=("$b"); ratio+=("$(echo "$b / $a" | bc -l)")
done
printf 'varnok-sim --opponent 0 --games %s --seed 5, %s pairs\n' "$games" "$pairs"
printf '  1 thread : %.0f games/s (median)\n' "$(printf '%s\n' "${one[@]}" | median)"
printf '  2 threads: %.0f games/s (median)\n' "$(printf '%s\n' "${two[@]}" | median)"
printf '  2 threads / 1 thread: %.2f (median of the pairs:%s)\n' "$(printf '%s\n' "${ratio[@]}" | median)" \
    "$(printf ' %.2f' "${ratio[@]}")"
