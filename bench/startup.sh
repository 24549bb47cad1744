#!/usr/bin/env bash
# First paint (process start to the first window showing painted content) and peak memory of the game
# against a bare Qt window with one Japanese label, run in pairs in one X server so that both see the
# same machine; the order within a pair alternates. bench_first_paint does the measuring (see there).
# Usage: bench/startup.sh [pairs] [another build of varnok, or build/dev/bin/bench_bare_picture]
#   (from the repository, after a development build (preset dev); runs in an Xvfb of its own). Another
#   build, e.g. the game before a change, runs in every round too and gets a line of its own, and the
#   game's ratios to it; the three then take turns in each place of the round (a program run in the
#   same place every round was favoured by about 0.06 of the bare window's time on a loaded machine).
#   bench_bare_picture, the bare window over the title's picture, is the yardstick with the picture.
set -euo pipefail
pairs=${1:-15}
other=${2:-}
bin=$(cd "$(dirname "$0")/.." && pwd)/build/dev/bin
if [ -z "${DISPLAY:-}" ]; then exec "$(dirname "$0")/../scripts/with_xserver.sh" 1280x1024x24 "$0" "$@"; fi
export XDG_CONFIG_HOME=$(mktemp -d)
export XDG_DATA_HOME=$XDG_CONFIG_HOME/data # the journal of play, not the user's
export XDG_RUNTIME_DIR=$XDG_CONFIG_HOME

measure() { "$bin/bench_first_paint" "$1" 2>/dev/null; } # prints "ms kB cpu-ms anon-kB file-kB"
median() { sort -g | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

measure "$bin/varnok" >/dev/null # warm the file cache and the font cache once, for both
measure "$bin/bench_bare_window" >/dev/null
[ -z "$other" ] || measure "$other" >/dev/null
other_t=(); other_m=(); other_c=(); other_a=(); other_f=(); oratio=()
game_t=(); game_m=(); game_c=(); game_a=(); game_f=(); bare_t=(); bare_m=(); bare_c=(); bare_a=(); bare_f=(); ratio=()
run_game() { read -r gt gm gcpu ga gf < <(measure "$bin/varnok"); }
run_bare() { read -r bt bm bcpu ba bf < <(measure "$bin/bench_bare_window"); }
run_other() { read -r ot om ocpu oa of < <(measure "$other"); }
for i in $(seq "$pairs"); do
    if [ -n "$other" ]; then
        case $((i % 3)) in
        1) run_game; run_other; run_bare ;;
        2) run_other; run_bare; run_game ;;
        0) run_bare; run_game; run_other ;;
        esac
    elif ((i % 2)); then
        run_game; run_bare
    else
        run_bare; run_game
    fi
    [ -z "$other" ] || { other_t+=("$ot"); other_m+=("$om"); other_c+=("$ocpu"); other_a+=("$oa"); other_f+=("$of"); oratio+=("$(echo "$ot / $bt" | bc -l)"); }
    game_t+=("$gt"); game_m+=("$gm"); game_c+=("$gcpu"); game_a+=("$ga"); game_f+=("$gf"); bare_t+=("$bt"); bare_m+=("$bm"); bare_c+=("$bcpu"); bare_a+=("$ba"); bare_f+=("$bf")
    ratio+=("$(echo "$gt / $bt" | bc -l)")
done
gt=$(printf '%s\n' "${game_t[@]}" | median); bt=$(printf '%s\n' "${bare_t[@]}" | median)
gm=$(printf '%s\n' "${game_m[@]}" | median); bm=$(printf '%s\n' "${bare_m[@]}" | median)
gcpu=$(printf '%s\n' "${game_c[@]}" | median); bcpu=$(printf '%s\n' "${bare_c[@]}" | median)
pr=$(printf '%s\n' "${ratio[@]}" | median)
printf 'first paint, median of %d pairs: game %.1f ms, bare window %.1f ms, ratio %.2f (median of pair ratios %.2f)\n' \
    "$pairs" "$gt" "$bt" "$(echo "$gt / $bt" | bc -l)" "$pr"
printf 'main thread CPU to first paint, median of %d pairs: game %.1f ms, bare window %.1f ms, ratio %.2f\n' \
    "$pairs" "$gcpu" "$bcpu" "$(echo "$gcpu / $bcpu" | bc -l)"
printf 'peak memory, median of %d pairs: game %d kB, bare window %d kB, ratio %.2f\n' \
    "$pairs" "$gm" "$bm" "$(echo "$gm / $bm" | bc -l)"
ga=$(printf '%s\n' "${game_a[@]}" | median); ba=$(printf '%s\n' "${bare_a[@]}" | median)
gf=$(printf '%s\n' "${game_f[@]}" | median); bf=$(printf '%s\n' "${bare_f[@]}" | median)
printf 'of it when asked to close, medians: own memory game %d kB, bare window %d kB; files mapped game %d kB, bare window %d kB\n' \
    "$ga" "$ba" "$gf" "$bf"
if [ -n "$other" ]; then
    ot=$(printf '%s\n' "${other_t[@]}" | median); om=$(printf '%s\n' "${other_m[@]}" | median)
    ocpu=$(printf '%s\n' "${other_c[@]}" | median)
    oa=$(printf '%s\n' "${other_a[@]}" | median); of=$(printf '%s\n' "${other_f[@]}" | median)
    opr=$(printf '%s\n' "${oratio[@]}" | median)
    printf 'the other build (%s), medians: first paint %.1f ms (%.2f of the bare window, pair ratios %.2f), main thread CPU %.1f ms, peak memory %d kB (%.2f), own memory %d kB, files mapped %d kB\n' \
        "$other" "$ot" "$(echo "$ot / $bt" | bc -l)" "$opr" "$ocpu" "$om" "$(echo "$om / $bm" | bc -l)" "$oa" "$of"
    printf 'the game to the other build: first paint %.2f, peak memory %.2f\n' \
        "$(echo "$gt / $ot" | bc -l)" "$(echo "$gm / $om" | bc -l)"
fi
